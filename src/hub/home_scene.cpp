/*
 * Builds the hub from top to bottom: bar, title, the wide card of quick games, a grid of nine
 * games and a row of links. `Layout` first works out the measures for this screen, and the `Add`
 * functions place their nodes by it. Taps go to two components made here, the launcher on
 * "Buttons" and the controller on the canvas. Names of nodes matter, since the controller finds
 * the buttons by them when it starts.
 */
#include <algorithm>

#include "engine/camera.h"
#include "hub/button_eliminate.h"
#include "hub/first_scene_controller.h"
#include "hub/scenes.h"
#include "kit/builders.h"
#include "kit/day_action.h"
#include "services/ballance_hint.h"
#include "services/config.h"
#include "services/on_click.h"
#include "services/register_page.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::hub {
namespace {

// `launch` is a member function pointer, so the table can name a handler before there is a
// launcher to call it on.
struct GameButton {
  const char *name, *picture;
  Translated label;
  void (ButtonEliminate::*launch)();
};

constexpr int kColumns = 3, kRows = 3;
// The size is fixed by the grid. A tenth entry would not compile, while a missing one would leave
// a null name and handler at the end, so change the rows along with the list.
constexpr GameButton kGames[kColumns * kRows] = {
    {"BthShape", "brisolt", {"六角拼图", "Brisolt"}, &ButtonEliminate::GoHexShapes},
    {"BtnDrawline", "linkway", {"连线", "Linkway"}, &ButtonEliminate::GoDrawLine},
    {"BtnWendary", "wendary", {"滚球", "Wendary"}, &ButtonEliminate::GoWendary},
    {"BtnSudoku", "sudoku", {"数独", "Sudoku"}, &ButtonEliminate::GoSudoku},
    {"BtnKlotski", "klotski", {"华容道", "Klotski"}, &ButtonEliminate::GoUnblock},
    {"BtnPlumber", "plumber", {"接水管", "Plumber"}, &ButtonEliminate::GoPlumber},
    {"BtnOneLine", "oneline", {"一笔画", "One Line"}, &ButtonEliminate::GoOneLine},
    {"BtnFill", "fill", {"填方块", "Fill"}, &ButtonEliminate::GoFillBlocks},
    {"BtnKelvaro", "kelvaro", {"推箱子", "Kelvaro"}, &ButtonEliminate::GoKelvaro},
};

constexpr float kGap = 24;
// Negative because y points up and the bar is anchored to the top edge.
constexpr float kTopBarY = -style::kHeaderHeight / 2;

/// The cards grow a little with the screen; the rest of its spare height goes around the title.
struct Layout {
  Layout() {
    constexpr float kWidest = 1140;
    // The screen's size in canvas units. It must use the controller's own match, or the cards
    // would be measured for a canvas of another size than the one they appear on.
    const Vec2 canvas =
        Screen::Size() / Canvas(style::kDesignSize, FirstSceneController::CanvasMatch()).ScaleFactor();
    const float spare = std::max(canvas.y - style::kDesignSize.y, 0.f);
    width = std::min(canvas.x - 2 * style::kMargin, kWidest);
    // Two gaps part three cards: a width of 1140 gives (1140 - 48) / 3 = 364. The height takes a
    // tenth of the spare, so 200 spare makes 358, and from 360 on it stays at 374.
    card = {(width - kGap * (kColumns - 1)) / kColumns, 338 + std::min(spare * 0.1f, 36.f)};
    wideHeight = 240 + std::min(spare * 0.06f, 24.f);
    // The wide card and three rows, each with the gap above it. With 200 spare that is 252 + 3 *
    // (358 + 24) = 1398.
    const float cardsHeight = wideHeight + kRows * (card.y + kGap);
    const float around = canvas.y - cardsHeight;
    // Of the height that the cards leave, 78% goes above them, for the bar and the title, and 22%
    // below. With 600 left the cards begin at -468.
    cardsTop = -around * 0.78f;
    // Half way between 150 below the top edge and the cards, then 34 up, as the subtitle hangs
    // below the title. For cards at -468 this gives -309 + 34 = -275.
    titleY = (cardsTop - 150) / 2 + 34;
    // The middle of the space under the cards: of 600 left over, 132 are below, and the links
    // stand 66 above the edge.
    linksY = (canvas.y + cardsTop - cardsHeight) / 2;
  }

  float width, wideHeight;
  Vec2 card;
  float titleY, cardsTop;  ///< From the top of the screen.
  float linksY;            ///< From the bottom.
};

/// Shows a dot while the sign-in page has a gift to give.
class GiftMark : public Component {
 public:
  Ref<Node> dot;

 protected:
  // Sets the dot before the first update, so it does not show for a moment without a gift.
  void OnStart() override { OnUpdate(); }
  // Asked again at each update, so the dot goes as soon as the gift is taken, with no message from
  // the page.
  void OnUpdate() override { dot->SetActive(RegisterPage::HasGiftWaiting()); }
};

void AddTopBar(Node& buttons, ButtonEliminate& launcher) {
  // The margin widens a button of 104 on either side, so that a finger has the full `kControlSize`
  // to hit.
  constexpr float kSmallButton = 104, kHitMargin = (style::kControlSize - kSmallButton) / 2;
  constexpr Vec2 kCounterSize{300, 100};
  constexpr float kGiftX = -style::kMargin - style::kControlSize / 2;
  const auto small = [&](std::string name, Vec2 corner, float x) -> Node& {
    return buttons.AddChild(std::move(name))
        .AnchorAt(corner, {x, kTopBarY})
        .SetSize(kSmallButton)
        .SetHitMargin(kHitMargin);
  };

  CoinCounter(buttons.AddChild("Balance")
                  .SetSize(kCounterSize)
                  .AnchorAt(Anchor::kTopLeft, {style::kMargin + kCounterSize.x / 2, kTopBarY}));
  // The centre is 70 past the counter's right edge. Half of the button is 52, which leaves a gap
  // of 18.
  style::IconButton(small("store", Anchor::kTopLeft, style::kMargin + kCounterSize.x + 70), "store",
                    style::kYellow)
      .onClick.Connect(launcher, &ButtonEliminate::GoStore);
  // Counted from the gift button's centre. The two are 278 - 146 = 132 apart, which leaves 28
  // between them.
  kit::MusicButton(small("BtnMusic", Anchor::kTopRight, kGiftX - 278));
  kit::SoundButton(small("BtnSound", Anchor::kTopRight, kGiftX - 146));

  Node& gift = buttons.AddChild("BtnRegister").AnchorAt(Anchor::kTopRight, {kGiftX, kTopBarY});
  style::IconButton(gift, "gift", style::kOrange).onClick.Connect(launcher, &ButtonEliminate::GoRegister);
  Node& dot = gift.AddChild("Waiting").AnchorAt(Anchor::kTopRight, {-18, -18}).SetSize(44);
  dot.Add<Panel>(style::kRed, Panel::kRound);
  // A ring in the sky's colour around the red dot, which sets it off from the button.
  dot.Add<Panel>(style::kSkyTop, Panel::kRound).stroke = 6;
  // The mark sits on the button and not on the dot that it switches off, so it stays active and
  // can switch the dot on again.
  gift.Add<GiftMark>().dot = dot;
}

void AddTitle(Node& canvas, const Layout& layout) {
  Node& title = canvas.AddChild("Title").AnchorAt(Anchor::kTop, {0, layout.titleY});
  style::Label(title, "Dozen", 140);
  style::Label(title.AddChild("Subtitle").SetY(-106), Tr("十二款益智游戏", "Twelve puzzles"),
               style::kBodyType, style::kQuietText);
}

void AddGames(Node& buttons, ButtonEliminate& launcher, const Layout& layout) {
  // The English size agrees with the one that the controller sets when it relabels some of these
  // buttons.
  const float labelType = IsEnglish() ? 60 : style::kButtonType;

  Node& wide = buttons.AddChild("BtnEliminate").SetSize({layout.width, layout.wideHeight});
  // The position is that of the card's centre, so half of its height is taken off to put its top
  // edge at `cardsTop`.
  wide.AnchorAt(Anchor::kTop, {0, layout.cardsTop - layout.wideHeight / 2});
  style::CardButton(wide).onClick.Connect(launcher, &ButtonEliminate::GoEliminate);
  wide.AddChild("Picture")
      .SetPosition({-0.26f * layout.width, 4})
      .SetSize({372, 186})
      .Add<Image>("Games/eliminates");
  const float wordsX = 0.21f * layout.width;
  style::Label(wide.AddChild("Text").SetPosition({wordsX, 32}), Tr("消除游戏", "Eliminates"), 60);
  style::Label(wide.AddChild("Caption").SetPosition({wordsX, -38}), Tr("轻松来一局", "Quick games"),
               style::kSmallType, style::kQuietText);

  const Vec2 pitch = layout.card + kGap;
  // The centre of the first row, one gap under the wide card: with the cards at -468, -468 - 252 -
  // 24 - 179 = -923.
  const float firstRowY = layout.cardsTop - layout.wideHeight - kGap - layout.card.y / 2;
  for (int i = 0; i < std::ssize(kGames); ++i) {
    const GameButton& game = kGames[i];
    Node& card = buttons.AddChild(game.name).SetSize(layout.card);
    // Fills row by row. Entry 5, the plumber, is in column 2 of row 1: one pitch right of the
    // middle and one pitch below the first row.
    const int column = i % kColumns, row = i / kColumns;
    card.AnchorAt(Anchor::kTop, {(column - 1) * pitch.x, firstRowY - row * pitch.y});
    style::CardButton(card).onClick.Connect(launcher, game.launch);
    card.AddChild("Picture")
        .SetY(46)
        .SetSize(layout.card.y * 0.6f)
        .Add<Image>(std::string("Games/") + game.picture);
    style::Label(card.AddChild("Text").AnchorAt(Anchor::kBottom, {0, 70}).SetSize({layout.card.x - 32, 0}),
                 Tr(game.label), labelType);
  }
}

void AddLinks(Node& buttons, FirstSceneController& controller, const Layout& layout) {
  const auto link = [&](std::string name, int column, std::string text,
                        void (FirstSceneController::*handler)()) {
    Node& node = buttons.AddChild(std::move(name)).SetSize({layout.card.x, 120});
    // The same pitch as the grid's, so columns -1, 0 and 1 stand right under the three columns of
    // games.
    node.AnchorAt(Anchor::kBottom, {column * (layout.card.x + kGap), layout.linksY});
    OnClick(style::LinkButton(node, std::move(text)), controller, handler);
  };
  link("BtnPrivacy", -1, Tr("隐私政策", "Privacy"), &FirstSceneController::ButtonPrivacyClicked);
  link("BtnMoreGames", 0, Tr("更多游戏", "More games"), &FirstSceneController::GoMoreGame);
  link("BtnOpinion", 1, Tr("意见反馈", "Feedback"), &FirstSceneController::ButtonOpinionClicked);
}

// The hub goes without the kit's holder, and the daily gift is the one dialog listed as a base
// dialog.
kit::KitOptions HubKit() {
  kit::KitOptions options;
  options.holder.exists = false;
  options.dialogs.baseDialogs = {{kit::DialogType::DailyGift, kit::kDailyGiftDialog}};
  return options;
}

}  // namespace

void BuildHome() {
  kit::AddSceneServices(HubKit());
  const Layout layout;
  Node& canvas = style::NewScreen();
  // On the canvas's own node, because the controller looks there for the `Canvas` to fit and for
  // the child "Buttons".
  auto& controller = canvas.Add<FirstSceneController>();
  AddTitle(canvas, layout);

  Node& buttons = canvas.AddChild("Buttons").Stretch();
  auto& launcher = buttons.Add<ButtonEliminate>();
  AddTopBar(buttons, launcher);
  AddGames(buttons, launcher, layout);
  AddLinks(buttons, controller, layout);

  // The reference is set before the panel is built, since the next line builds through it and the
  // controller's update reads it from its first call on.
  controller.opinionPanel = canvas.AddChild("OpinionPanel").SetActive(false);
  BuildOpinionPanel(*controller.opinionPanel, controller);
  // Closing it is the way to the daily gift, so it comes back while that is unopened.
  BuildPrivacyPanel(canvas.AddChild("PrivacyPanel").SetActive(kit::DayAction::IsDue(kit::kDailyGiftAction)));
}

}  // namespace dozen::hub
