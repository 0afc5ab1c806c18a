/*
 * Builds the views of numbers and progress out of panels, labels and the controls. StarRow and
 * LevelTile create their children in OnAttach and keep references to them, which their later calls
 * change, so they must be attached before Show. LevelTile holds a StarRow, and Choice combines a
 * CardButton with a ProgressBar. The functions return the parts that a caller is to fill in.
 */
#include "style/displays.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/graphics/painter.h"
#include "style/controls.h"
#include "style/effects.h"

namespace dozen::style {
namespace {

constexpr float kStarPitch = 1.12f;
constexpr float kStarPopSeconds = 0.4f;
constexpr Color kDimStar = Color::Hex(0x8E96E8, 0.28f);

// Restarts the motions each time the node is enabled. It finds "Cup" and "Rays" by name, so Trophy
// adds both children before this component.
class TrophyEntrance : public Component {
 protected:
  void OnEnable() override {
    PopIn(node().Child("Cup"), 0.15f);
    tween::RotateBy(node().Child("Rays"), -120, 4).InRealTime();
  }
};

}  // namespace

Text& Counter(Node& node, std::string_view sprite, Color tint) {
  const float height = DefaultSize(node, {280, 96}).Size().y;
  Hollow(node, Panel::kRound);
  node.AddChild("Picture")
      .AnchorAt(Anchor::kLeft, {height * 0.54f, 0})
      .SetSize(height * 0.7f)
      .Add<Image>(sprite, tint);
  return Label(node.AddChild("Text").Stretch({.left = height, .right = height / 4}), "0");
}

Text& StatBox(Node& node, std::string caption) {
  const Vec2 size = DefaultSize(node, {340, 150}).Size();
  Hollow(node, 36);
  const Vec2 line{size.x - 32, 0};
  Label(node.AddChild("Caption").SetY(size.y * 0.23f).SetSize(line), std::move(caption), kSmallType,
        kQuietText);
  return Label(node.AddChild("Value").SetY(-size.y * 0.17f).SetSize(line), "0", 60);
}

void StarRow::OnAttach() {
  for (int i = 0; i < count_; ++i) {
    Node& socket = node().AddChild("Star" + std::to_string(i + 1));
    // Centres the row on the node: three stars of size 100 lie at -112, 0 and 112. Dividing by 2.f
    // keeps the half step that an even count needs.
    socket.SetX((i - (count_ - 1) / 2.f) * starSize_ * kStarPitch)
        .SetSize(starSize_)
        .Add<Image>("Shapes/star", kDimStar);

    Node& lit = socket.AddChild("Lit").Stretch().SetAlpha(0);
    lit.Add<Image>("Shapes/star", kYellow);
    Animator& animator = lit.Add<Animator>();
    animator.inRealTime = true;
    // Idle has no pose, so it leaves alone whatever scale, rotation and alpha StarRow::Show sets.
    animator.AddState({.name = "Idle"}).OnTrigger("show", "Show");
    animator.AddState(
        {.name = "Show", .seconds = kStarPopSeconds, .pose = [this, &socket, &lit](float progress) {
           // Only the first frame of the pop throws sparks. They hang on the socket, because the
           // lit picture starts at scale 0 and would shrink them with it.
           if (progress == 0) Sparks(socket, {}, kYellow, starSize_);
           lit.SetAlpha(1).SetScale(Eased(Ease::OutBack, progress));
           lit.SetRotation(-70 * (1 - Eased(Ease::OutCubic, progress)));
         }});
    stars_.emplace_back(lit);
  }
}

void StarRow::Show(int lit) {
  for (int i = 0; i < count_; ++i) {
    // The animator must leave its "Show" state first, or that pose could overwrite the values set
    // next. A count above the row's length simply lights every star.
    Star(i).Get<Animator>().Play("Idle");
    Star(i).SetScale(1).SetRotation(0).SetAlpha(i < lit ? 1 : 0);
  }
}

// Indices start at 0 although the child names start at "Star1"; one out of range throws from at().
// Only Idle answers the trigger, so a star awarded before needs Show to reset it first.
void StarRow::Award(int index) { Star(index).Get<Animator>().SetTrigger("show"); }

StarRow& StarRow::Arch() {
  // Works on the sockets, so the pop of the lit pictures is unaffected. With three stars the sides
  // are -1, 0 and 1, which tilts the outer ones by 10 and -10 degrees. An even count has no side
  // of 0, so none is raised. The spread multiplies the present x, so a second call would widen it
  // again.
  for (int i = 0; i < count_; ++i) {
    Node& socket = *Star(i).Parent();
    const float side = i - (count_ - 1) / 2.f;
    socket.SetX(socket.Position().x * 1.12f).SetRotation(-10 * side);
    if (side == 0) socket.SetScale(1.28f).SetY(starSize_ * 0.24f);
  }
  return *this;
}

void ProgressBar::Paint(Painter& painter, const Rect& rect) {
  painter.RoundedRect(rect, Panel::kRound, kHollow, kHollow);
  if (fillAmount <= 0) return;
  // Starts from the bar's height rather than from 0, so that the least progress is still a full
  // round dot. A bar of 600 by 28 that is half full draws 28 + 286 = 314. Amounts above 1 are cut
  // to 1.
  const float width = Lerp(rect.Size().y, rect.Size().x, std::min(fillAmount, 1.f));
  painter.RoundedRect({rect.min, {rect.min.x + width, rect.max.y}}, Panel::kRound, color.Lighter(0.15f),
                      color);
}

std::vector<Ref<Node>> PageDots(Node& node, int pages) {
  constexpr float kPitch = 44, kDotSize = 22;
  std::vector<Ref<Node>> bright;
  for (int i = 0; i < pages; ++i) {
    Node& dot =
        node.AddChild("Dot" + std::to_string(i + 1)).SetX((i - (pages - 1) / 2.f) * kPitch).SetSize(kDotSize);
    dot.Add<Panel>(kRaised, Panel::kRound);
    // emplace_back returns the new reference, through which the panel is added. The bright dot is
    // 2 larger than the dim one, so no dim rim shows around it.
    bright.emplace_back(dot.AddChild("On").SetSize(kDotSize + 2).SetActive(false))
        ->Add<Panel>(kText, Panel::kRound);
  }
  return bright;
}

void Trophy(Node& node) {
  node.AddChild("Rays").SetSize(560).Add<Image>("Shapes/rays", kYellow.WithAlpha(0.45f));
  node.AddChild("Cup").SetSize(330).Add<Image>("Pictures/trophy");
  node.Add<TrophyEntrance>();
}

std::string UnloadableLevelText() { return Tr("这一关无法加载。", "This level could not be loaded."); }

// Type size, corner radius and star size are worked out once, from the size the node has now. Show
// reads the size again, but only to place and scale the lock and the number.
void LevelTile::OnAttach() {
  const Vec2 size = DefaultSize(node(), {222, 222}).Size();
  background = Card(node(), kRaised);
  background->radius = std::min(kCardRadius, size.x * 0.18f);
  button = node().Add<Button>();
  button->disabledAlpha = 0.8f;
  number = Label(node().AddChild("Text").SetSize({size.x * 0.86f, 0}), "", size.x * 0.36f);
  stars = node().AddChild("Stars").SetY(-size.y * 0.23f).Add<StarRow>(size.x * 0.235f);
  lock = Icon(node().AddChild("Lock").SetY(6).SetSize(size.x * 0.44f), "lock", kQuietText.WithAlpha(0.6f))
             .node();
}

// Sets every varying property on each call, so one tile can be reused for any level and state.
void LevelTile::Show(int level, LevelState state, std::optional<int> starCount) {
  const bool locked = state == LevelState::Locked;
  // A count of 0 still shows the row, all dim; only a missing count hides it.
  const bool showsStars = state == LevelState::Passed && starCount;
  background->color = locked ? kCard : state == LevelState::Current ? kGreen : kRaised;
  button->SetInteractable(!locked);
  const float side = node().Size().x;
  const bool underNumber = locked && numberWhenLocked;
  lock->SetActive(locked).SetY(underNumber ? -side * 0.22f : 6).SetSize(side * (underNumber ? 0.22f : 0.44f));
  number->SetNumber(level);
  // Reads the background's new colour, so it must follow that assignment. Green has a brightness
  // of about 0.68 and gets dark ink; the raised blue has about 0.31 and gets light text.
  number->color = locked ? kQuietText : InkOn(background->color);
  number->node()
      .SetActive(!locked || numberWhenLocked)
      .SetY(showsStars    ? node().Size().y * 0.15f
            : underNumber ? side * 0.1f
                          : 6);
  stars->node().SetActive(showsStars);
  stars->Show(starCount.value_or(0));
}

ChoiceCard Choice(Node& node, std::string title, Color accent) {
  constexpr float kPadding = 44;
  const Vec2 size = DefaultSize(node, {kDesignSize.x - 2 * kMargin, 290}).Size();
  Button& button = CardButton(node);

  const float badgeSize = size.y - 2 * kPadding - 8;
  Node& badge =
      node.AddChild("Badge").AnchorAt(Anchor::kLeft, {kPadding + badgeSize / 2, 6}).SetSize(badgeSize);
  Tile(badge, accent);

  // At the default size of 984 by 290 the badge is 194 wide, so the lines start at 282 and have
  // 658 to share.
  const float left = badgeSize + 2 * kPadding;
  const float width = size.x - left - kPadding;
  const auto line = [&](std::string name, float y, float share) -> Node& {
    return node.AddChild(std::move(name))
        .SetPivot(Anchor::kLeft)
        .AnchorAt(Anchor::kLeft, {left, y})
        .SetSize({width * share, 0});
  };
  Text& name = Label(line("Text", size.y * 0.16f, 0.66f), std::move(title), kTitleType);
  name.alignment = Anchor::kLeft;
  // Starts at 68 percent of the width, just past the title's 66, and ends on the right padding, at
  // 940 in the default size. The lock ends there too and takes the same spot.
  Text& progress =
      Label(line("Progress", size.y * 0.15f, 0.32f).SetX(left + width * 0.68f), "", kBodyType, kQuietText);
  progress.alignment = Anchor::kRight;
  ProgressBar& bar = line("Bar", -size.y * 0.16f, 1).SetSize({width, 28}).Add<ProgressBar>(accent);

  Node& lock = node.AddChild("Lock")
                   .AnchorAt(Anchor::kRight, {-kPadding - 40, size.y * 0.16f})
                   .SetSize(80)
                   .SetActive(false);
  Icon(lock, "lock", kQuietText);
  return {button, badge, name, progress, bar, lock};
}

}  // namespace dozen::style
