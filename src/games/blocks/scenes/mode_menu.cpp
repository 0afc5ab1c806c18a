// The mode menu, and the windows that introduce the modes. Lengths are in design units.
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/main_screen.h"
#include "games/blocks/play/score_board.h"
#include "games/blocks/scenes/look.h"
#include "games/blocks/scenes/scenes.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::blocks {
namespace {

using Handler = void (IntroAndHelpScreen::*)();

constexpr float kSketchCell = 96;

// Cards run down from 600 in steps of 276, so with a height of 256 they stand 20 apart. The fifth,
// index 4, is at -504 and ends at -632, just above the notice at -690.
void AddModeCard(MainScreen& menu, int index, GameMode mode, std::string_view sketch, std::string summary) {
  constexpr Vec2 kSize{style::kDesignSize.x - 2 * style::kMargin, 256};
  constexpr float kTextLeft = 270, kPitch = 276;
  Node& card = menu.node().AddChild(std::string(NameOf(mode))).SetY(600 - index * kPitch).SetSize(kSize);
  // `mode` is captured by value because the click comes long after this call has returned. `menu`
  // can be a reference, since the card is a child of its node.
  style::CardButton(card).onClick.Connect(menu, [&menu, mode] { menu.OnModeButtonPressed(mode); });
  Themed(card.Get<Panel>(), kSurface);
  style::PopIn(card, index * 0.04f);

  Node& picture = card.AddChild("Picture").AnchorAt(Anchor::kLeft, {136, 6});
  // Takes the mode's own tiling, so that the hexa card shows hexagons, where the intro windows
  // keep to squares.
  Sketch(picture.AddChild("Sketch"), sketch, 62, TilingOf(mode));
  if (mode == GameMode::timer) {
    // The clock fills the hole in the timer's sketch, "O  /O  /OBB". With cells 62 apart, the
    // blank two by two block at the top right has its middle at (31, 31) and is 124 wide, room
    // enough for 112.
    Themed(style::Icon(picture.AddChild("Clock").SetPosition({31, 31}).SetSize(112), "clock"), kWords);
  }

  // Adds a line that starts at `kTextLeft` and ends a margin short of the card's right edge. It
  // returns the label so that a caller can still change the alignment.
  const auto addText = [&](std::string name, float y, std::string text, float size,
                           ThemedColor color) -> Text& {
    Node& line =
        card.AddChild(std::move(name)).SetPivot(Anchor::kLeft).AnchorAt(Anchor::kLeft, {kTextLeft, y});
    Text& label =
        style::Label(line.SetSize({kSize.x - kTextLeft - style::kMargin, 0}), std::move(text), size);
    label.alignment = Anchor::kLeft;
    return Themed(label, color);
  };
  addText("Title", 48, TitleOf(mode), style::kTitleType, kWords);
  // Shares its line with the title. Both have the same box, so aligning this one to the right
  // makes them grow towards each other from opposite ends.
  addText("Best", 44, BestScoreText(StoredBestScore(mode).Get(0)), style::kSmallType, kGoldWords).alignment =
      Anchor::kRight;
  addText("Summary", -42, std::move(summary), 42, kQuietWords);
}

// The contents of one intro window. A page that leaves `onSkip` null gets a single button in the
// middle. `sketch` is only a view, so its text must live until DressIntro returns, as a literal
// does.
struct IntroPage {
  std::string title;
  std::string_view sketch;
  std::string text;
  std::string wayOn;
  Handler onWayOn;
  Handler onSkip = nullptr;
};

/// Returns the node in the middle of its picture.
Node& DressIntro(Node& root, const IntroPage& page) {
  // The screen component comes first because the buttons below connect their clicks to it.
  auto& screen = root.Add<IntroAndHelpScreen>();
  Node& card = DressWindow(root, 1180, page.title);
  Node& picture = card.AddChild("Picture").SetY(150);
  Sketch(picture.AddChild("Sketch"), page.sketch, kSketchCell);
  Themed(style::Paragraph(card.AddChild("Message").SetY(-215).SetSize({760, 220}), page.text), kQuietWords);

  // With a Skip button the pair is balanced about the middle: Skip covers -376 to -112 and this
  // one -84 to 376. Without it, this one moves to 0 and keeps its width of 460.
  style::TextButton(AtFoot(card, "Ok", page.onSkip ? 146 : 0, 460), page.wayOn, style::kGreen)
      .onClick.Connect(screen, page.onWayOn);
  if (page.onSkip)
    style::TextButton(AtFoot(card, "Skip", -244, 264), Tr("跳过", "Skip"))
        .onClick.Connect(screen, page.onSkip);
  return picture;
}

}  // namespace

// The index given to each card sets its place from the top and is independent of the GameMode
// value. A new mode needs an index, a sketch and a summary here, and a title in TitleOf.
void BuildModeMenu(Node& root) {
  auto& menu = style::DesignCanvas(root).Add<MainScreen>();
  const style::HeaderBar header = style::Header(root.AddChild("Header"), Tr("选择模式", "Modes"));
  Themed(header.title, kWords);
  header.back.onClick.Connect(menu, &MainScreen::OnReturnButtonPressed);

  AddModeCard(menu, 0, GameMode::classic, "GG./GGY/..Y",
              Tr("填满行或列，慢慢思考", "Fill rows and columns, no rush"));
  AddModeCard(menu, 1, GameMode::plus, ".Y./YYY/.Y.",
              Tr("更多、更刁钻的形状", "More shapes, and trickier ones"));
  AddModeCard(menu, 2, GameMode::timer, "O  /O  /OBB",
              Tr("两分钟，每消一行加5秒", "Two minutes; each line adds time"));
  AddModeCard(menu, 3, GameMode::bomb, "..P/B6P/B..",
              Tr("在炸弹爆炸前消除它", "Clear each bomb before it blows"));
  // The blank that opens the last row pushes its two cells along by one column without drawing an
  // empty cell there.
  AddModeCard(menu, 4, GameMode::hexa, "GG/.YP/ PP", Tr("六边形棋盘，三个方向", "Lines run three ways"));

  Themed(
      style::Label(root.AddChild("Notice").SetY(-690),
                   Tr("选择模式将开始新的一局。", "Choosing a mode starts a new game."), style::kSmallType),
      kQuietWords);
  style::TextButton(root.AddChild("Quit").SetY(-826), Tr("退出", "Quit"), style::kRaised, "exit")
      .onClick.Connect(menu, ClickAndClose);
}

void BuildWelcome(Node& root) {
  Node& picture = DressIntro(root, {.title = Tr("欢迎！", "Welcome!"),
                                    .sketch = "....G../BBBBG.P/RR..YYP/RROOOYP",
                                    .text = Tr("把方块拖到棋盘上。\n填满一行或一列即可消除。",
                                               "Drag shapes onto the board.\nFull rows and columns clear."),
                                    .wayOn = Tr("教我玩", "Show me"),
                                    .onWayOn = &IntroAndHelpScreen::OnOkClick,
                                    .onSkip = &IntroAndHelpScreen::OnClickSkip});
  // The second point is the gap in the third row, "RR..YYP". With cells 96 apart and seven columns
  // centred on 0, columns 2 and 3 are at -96 and 0, so their middle is x = -48, and the third of
  // four rows is at y = -48.
  style::Demonstrate(style::Hand(picture.AddChild("Hand")), {{190, -190}, {-48, -48}});
}

// The blanks keep three loose shapes apart: a square, a bar of two and a corner. No empty cells
// are drawn, so they do not look like a board.
void BuildBeforeGuide(Node& root) {
  DressIntro(root, {.title = Tr("留出空位", "Leave room"),
                    .sketch = "     BBB/RR Y B  /RR Y B  ",
                    .text = Tr("方块不能旋转。\n一个也放不下时，游戏结束。",
                               "Shapes cannot be turned.\nThe game ends when none fits."),
                    .wayOn = Tr("试一试", "Try it"),
                    .onWayOn = &IntroAndHelpScreen::OnTutorialClick,
                    .onSkip = &IntroAndHelpScreen::OnhelpComplete});
}

// The sketch has a full row and a full column that cross at the yellow cell, which is the case the
// text describes. There is no `onSkip`, so the window has one button.
void BuildAfterGuide(Node& root) {
  DressIntro(root, {.title = Tr("你学会了！", "You've got it!"),
                    .sketch = "...O.../...O.../BBBYRRR/...G...",
                    .text = Tr("一次消除多条，得分更高。\n暂停菜单里还有更多模式。",
                               "Lines cleared together score more. Find more modes in the pause menu."),
                    .wayOn = Tr("开始", "Play"),
                    .onWayOn = &IntroAndHelpScreen::OnhelpComplete});
}

void BuildTimerIntro(Node& root) {
  Node& picture =
      DressIntro(root, {.title = TitleOf(GameMode::timer),
                        .sketch = "..G..../RRGYYYB/RR....B",
                        .text = Tr("你有两分钟。\n每消除一行或一列，加5秒。",
                                   "You have two minutes. Every line that you clear adds five seconds."),
                        .wayOn = Tr("开始", "Play"),
                        .onWayOn = &IntroAndHelpScreen::OnTimerModeIntroScreen});
  // Makes room for the clock and the bar at 160. Three rows of 96 reach 144 above their middle, so
  // 50 lower they end at 94, clear of the bar's lower edge at 140. Moving this node is fine
  // because Sketch centres the "Cells" child and not the node itself.
  picture.Child("Sketch").SetY(-50);
  Themed(style::Icon(picture.AddChild("Clock").SetPosition({-296, 160}), "clock"), kWords);
  picture.AddChild("Bar").SetPosition({48, 160}).SetSize({570, 40}).Add<style::ProgressBar>().fillAmount =
      0.7f;
}

// Leading blanks count, since they set the column in which a shape's row starts; trailing ones
// only pad the text so that the rows line up in the source.
void BuildPlusIntro(Node& root) {
  DressIntro(root, {.title = TitleOf(GameMode::plus),
                    .sketch = " Y  PPP/YYY  P / Y   GG/    GG ",
                    .text = Tr("规则不变，\n但形状更多、更刁钻。",
                               "The same rules, with many more shapes to find room for."),
                    .wayOn = Tr("开始", "Play"),
                    .onWayOn = &IntroAndHelpScreen::OnPlusModeIntroScreen});
}

// The digits 3 and 7 become bombs that show those numbers, through DressSketchCell.
void BuildBombIntro(Node& root) {
  DressIntro(root, {.title = TitleOf(GameMode::bomb),
                    .sketch = ".....P./BB3B.PP/.G...../.GG..7O",
                    .text = Tr("每放一块，炸弹的数字减一。\n在它归零之前消除所在的行或列！",
                               "Bombs count down with every shape. Clear their lines before they reach 0!"),
                    .wayOn = Tr("开始", "Play"),
                    .onWayOn = &IntroAndHelpScreen::OnBombModeIntroScreen});
}

}  // namespace dozen::blocks
