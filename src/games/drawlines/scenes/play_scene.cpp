// The play scene, its cells and its dots.
#include <fmt/core.h>

#include "engine/graphics/line.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/rules/guide.h"
#include "games/drawlines/scenes/scenes.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::DrawLines {
namespace {

// The grid lies 18 inside the board on every side, since (1016 - 980) / 2 = 18.
constexpr float kBoardSide = 1016, kGridSide = 980, kBoardY = 10;
// Each order builds on the one before, which keeps the lines under the dots, and the dots under
// the dragged element and the guide's hand.
constexpr int kLineOrder = Order::kCanvas + 1, kDotOrder = kLineOrder + 1, kPointerOrder = kDotOrder + 1;
constexpr int kBubbleNotes = 8;

// The scales of "World" and "Grid" cancel out, so the board appears at its design size although
// Grid's own scale is kGridScale. Changing one without the other would resize the board.
BoardView& AddGrid(Node& scene) {
  Node& grid = scene.AddChild("World")
                   .SetY(kBoardY)
                   .SetScale(1 / GameManager::kGridScale)
                   .AddChild("Grid")
                   .SetScale(GameManager::kGridScale);
  // The card is 12 taller than the board and sits 6 lower, so its top edge stays at 508 and the
  // extra height shows at the bottom, at -520 instead of -508.
  style::Card(grid.AddChild("Card").SetY(-6).SetSize({kBoardSide, kBoardSide + 12}));
  // The two pivots mark opposite corners of the grid, here (-490, 490) and below (490, -490).
  grid.AddChild("GridTopPivot").SetPosition(Vec2{-1, 1} * kGridSide / 2.f);
  grid.AddChild("GridBottomPivot").SetPosition(Vec2{1, -1} * kGridSide / 2.f);
  grid.AddChild("Contents");
  grid.AddChild("GridLines").SetOrder(kLineOrder);
  grid.AddChild("Effects").SetOrder(kPointerOrder);
  return grid.Add<BoardView>();
}

/// A hand that draws each step's path over a faint trace of it.
Animator& AddGuide(BoardView& grid, Text& notice) {
  Node& node = grid.node().AddChild("GuideObject");
  auto& trace = node.AddChild("Trace").Add<dozen::Line>(kWhite, 30);
  Node& hand = style::Hand(node.AddChild("Hand").SetOrder(kPointerOrder).SetActive(false));

  Animator& animator = node.Add<Animator>();
  // Whether the hand is active tells if a step is on show. With the hand hidden it returns early,
  // which leaves alone any other text in the notice that the guide shares with the game.
  const auto rest = [&trace, &hand, &notice](float) {
    if (!hand.IsActiveSelf()) return;
    // The hand's tweens are stopped as it is hidden, so that the demonstration doesn't run on
    // unseen.
    tween::KillAll(hand.SetActive(false));
    trace.points.clear();
    notice.text.clear();
  };
  animator.AddState({.name = "Idle", .pose = rest});
  for (const GuideStep& step : GuideSteps()) {
    // The position comes from the distance to the first element, so GuideSteps() must return the
    // same contiguous storage on every call.
    const int pair = static_cast<int>(&step - GuideSteps().data());
    // The animator keeps this lambda after AddGuide has returned, so step and pair are copied. The
    // trace, hand, notice and grid are held by reference and must outlive the animator's use of
    // them.
    const auto show = [&trace, &hand, &notice, &grid, step, pair](float) {
      trace.color = kWhite.WithAlpha(0.22f);
      // Without this, showing a step again would append its path to the points already there.
      trace.points.clear();
      for (const int cell : step.cells) trace.points.push_back(grid.CentreOf(cell));
      // The last argument grows with the path at 0.25 a cell, so a path of six cells gives 1.5.
      style::Demonstrate(hand.SetActive(true), trace.points, 0.25f * step.cells.size());
      notice.text = Tr(fmt::format("跟着手指，连接两个 {}。", pair + 1),
                       fmt::format("Follow the hand to join the two {}s.", pair + 1));
    };
    animator.AddState({.name = step.animation, .pose = show});
  }
  return animator;
}

// Besides the buttons, this fills in the game's levelText, storedStars and timer.
void AddHeader(UIEvents& events, GameManager& game) {
  // kY is negative because the nodes hang from the top edge and y grows upwards. It puts them at
  // mid-height of the header.
  constexpr float kY = -style::kHeaderHeight / 2, kInset = style::kMargin + style::kControlSize / 2;
  Node& canvas = events.node();
  style::IconButton(canvas.AddChild("BackButton").AnchorAt(Anchor::kTopLeft, {kInset, kY}), "back")
      .onClick.Connect(events, &UIEvents::LoadLevelsScene);
  style::IconButton(canvas.AddChild("PauseButton").AnchorAt(Anchor::kTopRight, {-kInset, kY}), "pause")
      .onClick.Connect(events, &UIEvents::GamePauseButtonEvent);

  Node& title = canvas.AddChild("LevelText").AnchorAt(Anchor::kTop, {0, kY});
  game.levelText = style::Label(title.AddChild("Level"), "", style::kTitleType);
  game.storedStars = title.AddChild("Stars").SetY(-78).Add<style::StarRow>(56);

  Node& time = canvas.AddChild("Clock").SetY(640).AddChild("Time").SetY(-20).SetSize({400, 104});
  style::Hollow(time, Panel::kRound);
  style::Label(time, "", style::kButtonType);
  game.timer = time.Add<Timer>();
}

// Sets the game's backButton, nextButton and notice. The notice is needed by AddGuide, so this
// must run first.
void AddFooter(UIEvents& events, GameManager& game) {
  Node& footer = events.node().AddChild("Footer").SetY(-760);
  game.backButton = style::IconButton(footer.AddChild("Previous").SetX(-260), "back");
  game.backButton->onClick.Connect(events, &UIEvents::GameBackButtonEvent);
  style::ToolButton(footer.AddChild("Retry"), "replay")
      .onClick.Connect(events, &UIEvents::GameRefreshButtonEvent);
  game.nextButton = style::IconButton(footer.AddChild("Next").SetX(260), "forward");
  game.nextButton->onClick.Connect(events, &UIEvents::GameNextButtonEvent);
  game.backButton->disabledAlpha = game.nextButton->disabledAlpha = 0.5f;

  game.notice = style::Label(events.node().AddChild("Notice").SetY(-586).SetSize({kGridSide, 0}), "",
                             style::kBodyType, style::kQuietText);
}

}  // namespace

// The canvas holds the controls and a separate node holds the game, so the two are linked by hand:
// the events get the game manager, and the game gets the labels, buttons and dialogs it has to
// update.
void BuildGameScene() {
  UIEvents& events = AddStage(kLevelsScene);
  Node& scene = style::DesignCanvas(NewNode("GameScene"));
  GameManager& game = scene.Add<GameManager>();
  events.gameManager = game;
  // Counts from 1 because the resources do: "Sounds/bubble1" to "Sounds/bubble8".
  for (int note = 1; note <= kBubbleNotes; ++note) {
    game.waterBubbleSFX.push_back(fmt::format("Sounds/bubble{}", note));
  }
  game.connectedSFX = "Sounds/connected";
  game.levelLockedSFX = "Sounds/error";

  AddHeader(events, game);
  AddFooter(events, game);
  game.grid = AddGrid(scene);
  // Reads through both game.grid and game.notice, so it has to come after AddGrid and AddFooter.
  game.guide = AddGuide(*game.grid, *game.notice);
  game.draggingElement = scene.AddChild("DraggingElement")
                             .SetOrder(kPointerOrder)
                             .SetActive(false)
                             .Add<Panel>(kWhite, Panel::kRound);

  game.blackArea = AddBlackArea(events.node());
  events.linePaused = AddPauseItems(events);
  game.awesomeDialog = AddAwesomeDialog(events);
}

void BuildCell(Node& root) {
  // The face leaves 3% of the cell free on each side, which makes a gap of 6% between neighbours
  // laid edge to edge.
  constexpr float kFace = 0.94f * kCellSize, kRadius = 15;
  root.SetTag("GridCell").SetSize(kCellSize);
  style::Hollow(root.AddChild("Hollow").SetSize(kFace), kRadius);
  // Starts hidden, so a new cell shows just its hollow.
  root.AddChild("background").SetSize(kFace).SetActive(false).Add<Panel>(kWhite, kRadius);
}

// The tag and the drawing order go on the root, while everything visible hangs on "Body" and can
// be changed apart from it.
void BuildCellContent(Node& root) {
  Node& body = root.SetTag("GridCellContent").SetOrder(kDotOrder).AddChild("Body").SetSize(kCellSize);
  body.Add<Panel>(kWhite, Panel::kRound);
  body.Add<Image>();
  style::Label(body.AddChild("Number").SetY(1), "", 58);
}

}  // namespace dozen::DrawLines
