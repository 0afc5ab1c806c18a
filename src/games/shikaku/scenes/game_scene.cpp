// The game panel, with the board, the win panel and the tip dialog.
#include "games/shikaku/play/board.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/main_script.h"
#include "games/shikaku/play/tip_panel.h"
#include "games/shikaku/play/transitions.h"
#include "games/shikaku/play/win_panel.h"
#include "games/shikaku/scenes/scenes.h"
#include "style/controls.h"
#include "style/screens.h"

namespace dozen::shikaku {
namespace {

// The design width less a margin on either side.
constexpr float kFullWidth = style::kDesignSize.x - 2 * style::kMargin;

Shikaku& AddBoard(Node& node) {
  constexpr float kCellsWidth = 930;
  auto& board = node.Add<Shikaku>();
  board.card = node.AddChild("card").SetY(-6).SetSize(kFullWidth);
  style::Card(*board.card);
  // Scaled so that a board of BoardView::kSide units spans 930.
  board.boardParent = node.AddChild("gridContainerori").SetScale(kCellsWidth / BoardView::kSide);
  board.failureNotice = node.AddChild("lb_failed").SetSize({700, 0}).SetActive(false);
  Localize(style::Paragraph(*board.failureNotice, ""), "levelFailed");
  return board;
}

/// Low on the screen, so that the finished board stays in view.
WinPanel& AddWinPanel(Node& node) {
  // Stretched and blocking input, so that the board beneath takes no strokes while the panel
  // shows. It starts inactive.
  auto& panel = node.Stretch().SetBlocksInput().SetActive(false).Add<WinPanel>();
  Node& box = style::DialogCard(node.AddChild("bg").SetY(-610), {kFullWidth, 570}, "");
  // DialogCard calls its heading "Title", so the lookup has to come before the new name.
  Node& title = box.Child("Title").SetName("txtComplete").SetY(-246);
  Localize(title.Get<Text>(), "levelComplete");
  box.AddChild("rays").SetY(176).SetSize(210).Add<Image>("Shapes/rays", style::kYellow.WithAlpha(0.4f));
  box.AddChild("star").SetY(176).SetSize(140).Add<Image>("Shapes/star", style::kYellow);

  // The row comes with its buttons made; what is left is to name them and connect their handlers.
  // The position of the way on is read once below, for the trophy.
  const style::LevelActions actions = style::LevelActionRow(box, "btnConti", "");
  actions.menu.node().SetName("btnBack");
  actions.menu.onClick.Connect(panel, &WinPanel::OnBackHandler);
  actions.replay.node().SetName("btnRetry");
  actions.replay.onClick.Connect(panel, &WinPanel::OnRetryEventHandler);
  Localize(actions.wayOn, "nextLevel").onClick.Connect(panel, &WinPanel::OnContinueEventHandler);
  // After the last level it takes the place of the way on.
  box.AddChild("trophy")
      .AnchorAt(Anchor::kBottom, actions.wayOn.node().Position())
      .SetSize(170)
      .Add<Image>("Pictures/trophy");
  return panel;
}

TipPanel& AddTipPanel(Node& node) {
  auto& panel = node.Stretch().SetActive(false).Add<TipPanel>();
  style::Shade(node.AddChild("shade"));
  Node& box = style::DialogCard(node.AddChild("bg"), {880, 860}, "");
  Localize(box.Child("Title").SetName("tipTitle").Get<Text>(), "askTip");
  box.AddChild("bulb").SetY(120).SetSize(240).Add<Image>("Pictures/bulb");

  // Both lines lie at y -100 with the same width, so only one can be legible at a time. "lb_tip"
  // is bound to a key, while "lb_notip" gets no text here.
  const auto line = [&box](std::string name) -> Text& {
    return style::Paragraph(box.AddChild(std::move(name)).SetY(-100).SetSize({760, 0}), "");
  };
  Localize(line("lb_tip"), "tipExplained");
  line("lb_notip");

  // Two answers 360 wide at x -200 and 200 leave a gap of 40 between them.
  const auto answer = [&box](std::string name, float x, Color color) -> Button& {
    return style::TextButton(box.AddChild(std::move(name)).SetPosition({x, -290}).SetSize({360, 132}), "",
                             color);
  };
  Localize(answer("btnNo", -200, style::kRaised), "btnno").onClick.Connect(panel, &TipPanel::noHandler);
  Localize(answer("btnYes", 200, style::kGreen), "btnyes").onClick.Connect(panel, &TipPanel::yesHandler);
  return panel;
}

// Puts three buttons at x -240, 0 and 240. The menu button passes its node on a click, because
// buttonHandler also serves the header's settings button and needs the node to tell them apart;
// replay has a handler to itself. The tip button is only stored here, since the panel that it
// opens is built later.
void AddTools(Node& tools, MainScript& main) {
  constexpr float kPitch = 240;
  OnClickWithNode(style::ToolButton(tools.AddChild("btnMenu").SetX(-kPitch), "levels"), main,
                  &MainScript::buttonHandler);
  style::ToolButton(tools.AddChild("btnRetryB"), "replay").onClick.Connect(main, &MainScript::OnRetryClick);
  main.tipButton = style::ToolButton(tools.AddChild("btnTip").SetX(kPitch), "hint");
  main.tipCount = style::Badge(main.tipButton->node(), "");
}

}  // namespace

// Builds the parts and hands MainScript a reference to those it works with. Several buttons and
// labels get their names after the style helpers have made them, so the helpers' own names no
// longer find them.
void BuildGameScene() {
  AddStage();
  Node& root = style::DesignCanvas(NewNode(kGameRoot));
  // The board starts first: a game panel that is alone goes straight on to build the level.
  Shikaku& board = AddBoard(root.AddChild("shikaku").SetY(210));
  auto& main = root.Add<MainScript>();
  main.board = board;
  // The fade has a node of its own, outside the game root.
  main.fade = NewNode("GameFade").Add<Fade>();

  const style::HeaderBar header = style::Header(root.AddChild("Header"), "");
  header.back.node().SetName("btnLevel");
  header.back.onClick.Connect(main, &MainScript::loadLevelScene);
  header.title.node().SetName("lb_level");
  main.levelLabel = header.title;
  OnClickWithNode(
      style::IconButton(header.right.AddChild("btnMain").SetX(-style::kControlSize / 2), "settings"), main,
      &MainScript::buttonHandler);

  Localize(style::Paragraph(root.AddChild("lb_ins").SetY(-464).SetSize({900, 250}), "", 42), "lb_ins");
  AddTools(root.AddChild("tools").SetY(-740), main);

  main.winPanel = AddWinPanel(root.AddChild("WinPanel"));
  TipPanel& tips = AddTipPanel(root.AddChild("TipPanel"));
  // Reads the button that AddTools stored, so it must come after that call as well as after the
  // panel is built.
  main.tipButton->onClick.Connect(tips, &TipPanel::showTipPanel);
}

}  // namespace dozen::shikaku
