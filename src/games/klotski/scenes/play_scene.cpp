// The play scene and its bars.
#include <algorithm>

#include "engine/graphics/particles.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/guide.h"
#include "games/klotski/play/main_controller.h"
#include "games/klotski/play/scenery.h"
#include "games/klotski/scenes/scenes.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Klotski {
namespace {

// The design width less a margin on either side. The board's card, the guide's sentence and the
// header at its narrowest all take it.
constexpr float kFullWidth = style::kDesignSize.x - 2 * style::kMargin;

// The bar goes on the root and its coloured panel on a child. The bar is returned so that a caller
// can decorate the face further, as the red bar does with its star.
Bar& DressBar(Node& root, Color color) {
  Bar& bar = root.Add<Bar>();
  bar.face = root.AddChild("Face").Add<Panel>(color);
  return bar;
}

/// Sparks that burst from the gate as the red bar passes through it.
void AddCelebration(BarRegion& board) {
  Node& node = board.node().AddChild("Celebration");
  node.Add<ParticleSetting>(Order::kCanvas, 1);
  Particles& sparks = node.Add<Particles>(Emission{.sprites = {"Shapes/star", "Shapes/sparkle"},
                                                   .colors = {style::kYellow, style::kRed, kWhite},
                                                   .size = {12, 26},
                                                   .speed = {150, 620},
                                                   .degrees = {100, 260},
                                                   .drag = 3});
  FollowAnObject& follower = node.Add<FollowAnObject>();
  // The bar and the gate's position are looked up when the signal fires, because no bar stands on
  // the board while the scene is being built.
  board.onSolved.Connect(node, [&board, &sparks, &follower] {
    follower.followed = board.redBar()->node();
    // Caps how far right the sparks follow the bar, so they stay at the gate when it slides on
    // beyond.
    follower.limits.max.x = board.exitGate->node().WorldPosition().x;
    sparks.Emit(36);
    Sound::Play("Sounds/escape");
  });
}

BarRegion& AddBoard(Node& tileBack) {
  style::Card(tileBack.SetSize({kFullWidth, kFullWidth + 12})).radius = 52;

  Node& node = style::InUnitsOf(tileBack.AddChild("BarRegion"), kCanvasWidth);
  // Shifts the origin from the card's middle to one unit inside the board's lower left corner: a
  // side of 8, for example, would give -8 / 2 + 1 = -3 units. The 6 is half of the 12 by which the
  // card is taller than it is wide, so the extra height lies below the board.
  node.SetPosition(Vec2(-BarRegion::kBoardSide / 2.f + 1) * kUnit + Vec2{0, 6});
  BarRegion& board = node.Add<BarRegion>();
  // This list and the next run in the same order, 4 to 6; keep them parallel when adding to
  // either.
  board.boardSprites = {"Pictures/board4", "Pictures/board5", "Pictures/board6"};
  board.exitGateSprites = {"Pictures/gate4", "Pictures/gate5", "Pictures/gate6"};
  board.boardBackground = node.AddChild("Cells").SetPivot(Anchor::kBottomLeft).Add<Image>();
  board.exitGate =
      node.AddChild("ExitGate").SetPivot(Anchor::kBottomLeft).SetX(BarRegion::kBoardSide - 3).Add<Image>();
  AddCelebration(board);
  return board;
}

// Besides building the nodes, this fills in board.titleText and controller.stars. The header must
// already hang from its parent, whose width is read here.
void AddHeader(Node& header, MainController& controller, BarRegion& board) {
  constexpr float kTitleY = -114;
  // As wide as the board on a phone, and out to the margins on a wider screen.
  const float width = std::max(kFullWidth, header.Parent()->Size().x - 2 * style::kMargin);
  header.SetPivot(Anchor::kTop).AnchorAt(Anchor::kTop).SetSize({width, 440});
  // Half a control in from the left, so that a button centred on this spot lines up with the
  // header's edge.
  Node& back = header.AddChild("Back").AnchorAt(Anchor::kTopLeft, {style::kControlSize / 2, kTitleY});
  style::IconButton(back, "pause").onClick.Connect(controller, &MainController::OnBackClick);
  board.titleText =
      style::Label(header.AddChild("TitleText").AnchorAt(Anchor::kTop, {0, kTitleY}), "", style::kTitleType);
  controller.stars = header.AddChild("Stars").AnchorAt(Anchor::kTop, {0, -192}).Add<style::StarRow>(56);
}

void AddFooter(Node& footer, MainController& controller, BarRegion& board) {
  footer.AnchorAt(Anchor::kCentre, {0, -780});
  Button& undo = style::ToolButton(footer.AddChild("Undo").SetX(-120), "undo");
  // There is no move to take back at first. From then on the board is asked again at each change,
  // so the button also goes dead once the last move is undone.
  undo.SetInteractable(false);
  undo.onClick.Connect(controller, &MainController::OnUndoClick);
  board.onChanged.Connect(undo, [&undo, &board] { undo.SetInteractable(board.CanUndo()); });
  style::ToolButton(footer.AddChild("Replay").SetX(120), "replay")
      .onClick.Connect(controller, &MainController::OnReplayClick);
}

}  // namespace

// The order matters: the stage comes first, the controller must exist before the header and footer
// connect their buttons to it, and the board before the guide, header and footer that refer to it.
void BuildPlayScene() {
  AddStage();
  Node& canvas = style::GrowingCanvas(NewNode("Canvas"));
  auto& controller = canvas.Add<MainController>();

  Node& glow = canvas.AddChild("Glow").SetY(-50).SetSize(1500);
  glow.Add<Image>("", style::kBlue.WithAlpha(0.12f));
  auto& backgrounds = glow.Add<BackgroundChanger>();
  // The two lists pair up by index: 1 with the glow, 33 with the rays.
  backgrounds.levelIndexes = {1, 33};
  backgrounds.sprites = {"Shapes/glow", "Shapes/rays"};

  Node& tileBack = canvas.AddChild("TileBack").SetY(-50);
  BarRegion& board = AddBoard(tileBack);
  board.moveText = style::StatBox(tileBack.AddChild("Moves").SetPosition({-200, 640}), Tr("步数", "Moves"));
  board.bestMoveText =
      style::StatBox(tileBack.AddChild("Best").SetPosition({200, 640}), Tr("最高纪录", "Best"));
  board.onChanged.Connect(board, [&board] { style::Bump(board.moveText->node()); });

  auto& guide = tileBack.Add<Guide>();
  guide.board = board;
  guide.sentence =
      style::Label(tileBack.AddChild("Guide").SetY(-566).SetSize({kFullWidth, 0}), "", 42, style::kQuietText);
  // A child of the board's node, so that it shares the board's units. It starts hidden.
  guide.hand = style::Hand(board.node().AddChild("Hand").SetActive(false), 90);

  AddHeader(canvas.AddChild("Header"), controller, board);
  AddFooter(canvas.AddChild("Footer"), controller, board);
}

void BuildBar(Node& root) { DressBar(root, style::kBlue); }

// The mark is stretched over the face and then halved in scale, so its size follows from the face
// and needs no numbers of its own.
void BuildRedBar(Node& root) {
  // The star tells it from the others without its colour.
  DressBar(root, style::kRed)
      .face->node()
      .AddChild("Mark")
      .Stretch()
      .SetScale(0.5f)
      .Add<Image>("Shapes/star");
}

}  // namespace dozen::Klotski
