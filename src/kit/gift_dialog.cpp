/*
 * Builds the gift dialogs and runs their one-way course from closed box to shown prize. Show draws
 * the number of hints and adds them, so given_ is settled before the box opens. The open button
 * leads through OnOkDialog and OpenSoon to OpenBox, which displays given_ and swaps `before` for
 * `after`. The box belongs to neither, so it stays through both. BuildGiftDialog must set the
 * references that these methods use.
 */
#include "kit/gift_dialog.h"

#include <cmath>

#include "engine/clock.h"
#include "kit/builders.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"

namespace dozen::kit {
namespace {

// Shared by the "Open" pose and OpenSoon, so that the prize appears just as the lid has gone.
constexpr float kOpeningSeconds = 1;
/// The gift's type sizes are those of a canvas 720 wide.
constexpr float kTypeScale = 1.5f;
constexpr float kSentenceType = 30;

// The box's origin in the card. The lid's place is relative to it, so the lid rests at -160 + 262
// = 102, below the bulb's 215.
constexpr Vec2 kBoxFoot{0, -160};
constexpr Vec2 kLidRest{0, 262};
constexpr Vec2 kBulbPlace{0, 215};

}  // namespace

void GiftDialog::Show() {
  Dialog::Show();
  // A dialog stacked under another is shown again later, and a positive given_ keeps it from
  // paying twice. That needs minHint to be at least 1.
  if (given_ > 0 || IsClosing()) return;
  given_ = Random::Between(minHint, maxHint);
  Hints::Add(given_);
}

void GiftDialog::OnOkDialog() {
  // The flag is never cleared, so a second press cannot restart the box or the routine.
  if (isOpeningBox_) return;
  isOpeningBox_ = true;
  boxAnimator->SetTrigger("open");
  Sound::Play("Sounds/gift");
  StartRoutine(OpenSoon());
}

Routine GiftDialog::OpenSoon() {
  co_await RealSeconds(kOpeningSeconds);
  OpenBox();
}

void GiftDialog::OpenBox() {
  // The open button lies in `before` and goes with it. Activating `after` sets off the prize's
  // animation.
  before->SetActive(false);
  after->SetActive(true);
  const int count = given_;
  const std::string number = std::to_string(count);
  // Exactly one of the two shows: a count of 1 picks the fixed sentence, 2 the one filled in
  // below.
  oneHint->SetActive(count < 2);
  multipleHints->SetActive(count >= 2);
  multipleHintText->text =
      Tr("恭喜您！获得" + number + "个提示", "Congratulations! Get " + number + " hints.");
  multipleHintNumberText->text = number + " x";

  Sound::Play("Sounds/reward");
  style::Sparks(*after, kBulbPlace, style::kYellow, 380);
}

namespace {

/// The box hops now and then while it waits. Opened, it rattles harder and harder until the lid flies off.
Animator& AddBox(Node& card) {
  Node& box = card.AddChild("Box").SetPosition(kBoxFoot);
  box.AddChild("Body").SetY(120).SetSize({320, 240}).Add<Image>("Pictures/gift_box");
  Node& lid = box.AddChild("Lid").SetPosition(kLidRest).SetSize({360, 180});
  lid.Add<Image>("Pictures/gift_lid");

  // One hop fills the first quarter of the loop, 0.4 of 1.6 seconds. Then the box rests, as Eased
  // holds progress * 4 at 1, where the sine is 0. At progress 0.125 the hop is full: scale 0.97 by
  // 1.05, the lid 16 higher and turned by 3.
  const auto wait = [&box, &lid](float progress) {
    const float hop = std::sin(kPi * Eased(Ease::Linear, progress * 4));
    box.SetScale({1 - 0.03f * hop, 1 + 0.05f * hop});
    lid.SetY(kLidRest.y + 16 * hop).SetRotation(3 * hop);
  };
  const auto open = [&box, &lid](float progress) {
    constexpr float kBurst = 0.72f;
    // Grows to 1 over four full swings, the last nearing 9 degrees, then falls to 0 so that the
    // box stands straight as the lid leaves.
    const float strain = progress < kBurst ? progress / kBurst : 0;
    // Eased holds this at 0 before the burst. At progress 0.86 it is OutQuad(0.5) = 0.75, which
    // moves the lid by 142.5 and 157.5, turns it by -33.75 and leaves its alpha near 0.58.
    const float flight = Eased(Ease::OutQuad, (progress - kBurst) / (1 - kBurst));
    box.SetRotation(9 * strain * std::sin(8 * kPi * strain))
        .SetScale({1 + 0.12f * strain, 1 - 0.16f * strain});
    lid.SetPosition(kLidRest + Vec2{190, 210} * flight).SetRotation(-45 * flight);
    lid.SetAlpha(1 - Eased(Ease::InCubic, flight));
  };
  auto& animator = box.Add<Animator>();
  // OpenSoon waits in real time, so the animation has to run on the same clock.
  animator.inRealTime = true;
  return animator.AddState({.name = "Idle", .seconds = 1.6f, .pose = wait, .loops = true})
      .AddState({"Open", kOpeningSeconds, open})
      .OnTrigger("open", "Open");
}

/// The bulb rises out of the box before turning rays, as soon as `after` shows.
void AddPrize(Node& after) {
  Node& prize = after.AddChild("Prize");
  Node& rays = prize.AddChild("Rays").SetSize(520);
  rays.Add<Image>("Shapes/rays", style::kYellow.WithAlpha(0.45f));
  prize.AddChild("Bulb").SetSize(250).Add<Image>("Pictures/bulb");

  // OutBack passes 1 before it settles, so the bulb climbs and swells slightly too far first.
  const auto rise = [&prize](float progress) {
    const float risen = Eased(Ease::OutBack, progress);
    prize.SetPosition(Lerp(Vec2{0, 40}, kBulbPlace, risen)).SetScale(risen);
  };
  // A whole turn per loop, so the rays run on without a jump.
  const auto shine = [&rays](float progress) { rays.SetRotation(-360 * progress); };
  auto& animator = prize.Add<Animator>();
  animator.inRealTime = true;
  animator.AddState({"Rise", 0.4f, rise, "Shine"})
      .AddState({.name = "Shine", .seconds = 16, .pose = shine, .loops = true});
}

Text& AddSentence(Node& parent, std::string name, std::string text) {
  // The scale makes type 30 appear as 45 and the width 520 as 780, within the card's 880.
  Node& node = parent.AddChild(std::move(name)).SetY(-250).SetSize({520, 0}).SetScale(kTypeScale);
  return style::Label(node, std::move(text), kSentenceType);
}

Button& AddWayOn(Node& parent, std::string name, std::string text) {
  Node& node = parent.AddChild(std::move(name)).SetY(-420).SetSize({480, style::kControlSize});
  return style::TextButton(node, std::move(text), style::kGreen);
}

GiftDialog& BuildGiftDialog(Node& root, std::string title, std::string greeting) {
  auto& dialog = DressDialog<GiftDialog>(root, {880, 1100}, std::move(title));
  Node& card = dialog.Content();
  dialog.title->node().SetName("HeadTitle").SetScale(kTypeScale);
  // Undoes the scale just set, so the title keeps its apparent size.
  dialog.title->fontSize /= kTypeScale;

  Node& before = card.AddChild("Before");
  before.AddChild("Glow").SetY(20).SetSize(680).Add<Image>("Shapes/glow", style::kPurple.WithAlpha(0.45f));
  AddSentence(before, "Text", std::move(greeting));
  AddWayOn(before, "Ok", Tr("打开", "Open")).onClick.Connect(dialog, &GiftDialog::OnOkDialog);
  dialog.before = before;

  Node& after = card.AddChild("After").SetActive(false);
  AddPrize(after);
  dialog.oneHint = after.AddChild("OneHint");
  AddSentence(*dialog.oneHint, "OneText", Tr("恭喜您！获得1个提示", "Congratulations! Get 1 hint."));
  dialog.multipleHints = after.AddChild("MultipleHints");
  dialog.multipleHintText = AddSentence(*dialog.multipleHints, "Text", "");
  dialog.multipleHintNumberText =
      style::Label(dialog.multipleHints->AddChild("Number").SetPosition(kBulbPlace + Vec2{-220, 0}), "",
                   style::kDisplayType, style::kYellow);
  // Only closes: Show has added the hints already.
  AddWayOn(after, "Collect", Tr("收下", "Collect")).onClick.Connect(dialog, &Dialog::Close);
  dialog.after = after;

  dialog.boxAnimator = AddBox(card);
  return dialog;
}

}  // namespace

void BuildDailyGiftDialog(Node& root) {
  BuildGiftDialog(root, Tr("每日礼物", "Daily Gift"),
                  Tr("恭喜您！获得每日礼物", "Congratulations! Get Daily Gift."));
}

void BuildLevelGiftDialog(Node& root) {
  constexpr float kEnglishTitleType = 35;
  auto& dialog = BuildGiftDialog(root, Tr("通关奖励", "Game Clearance Award"),
                                 Tr("恭喜您！获得一份礼物", "Well played! Here is a gift."));
  // The title's node is scaled by 1.5, so this appears as 52.5.
  if (IsEnglish()) dialog.title->fontSize = kEnglishTitleType;
}

}  // namespace dozen::kit
