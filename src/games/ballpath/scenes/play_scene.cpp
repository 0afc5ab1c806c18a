// The play scene.
#include <algorithm>

#include "engine/graphics/line.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/guide.h"
#include "games/ballpath/play/main_controller.h"
#include "games/ballpath/scenes/scenes.h"
#include "kit/currency.h"
#include "services/ballance_hint.h"
#include "services/hints.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/displays.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::Wendary {
namespace {

constexpr float kFullWidth = style::kDesignSize.x - 2 * style::kMargin;
/// In board units.
constexpr float kBoardSide = 624;

// Every layer gets the same size, units and origin, so a position on the board means the same spot
// in the hint, ball and star layers.
Node& AddLayer(Node& boardBack, std::string name) {
  constexpr Vec2 kAboveLip{0, 6};
  Node& layer = style::InUnitsOf(boardBack.AddChild(std::move(name)), kCanvasWidth);
  // With the pivot in the lower left corner, moving back by half a side centres the layer on the
  // card; `kUnit` converts that half into the card's own units.
  return layer.SetPivot(Anchor::kBottomLeft)
      .SetSize(kBoardSide)
      .SetPosition(kAboveLip - kBoardSide * kUnit / 2);
}

/// Lights the track behind the rolling ball.
class Trail : public Line {
 public:
  // Starts with the ball's present position, so `points` is never empty when `OnUpdate` reads its
  // last entry.
  explicit Trail(Node& ball) : Line(style::kYellow, ball.Size().x * 0.3f, {ball.Position()}), ball_(ball) {}

 protected:
  void OnUpdate() override {
    // A ball at rest adds nothing, so the line grows only while the ball moves.
    if (points.back() != ball_->Position()) points.push_back(ball_->Position());
  }

 private:
  Ref<Node> ball_;
};

Board& AddBoard(Node& area) {
  // On a very tall screen the controller enlarges the board, which must still fit.
  if (IsVeryTall()) area.SetScale(1.03f / MainController::kTallBoardScale);
  Node& boardBack = area.AddChild("BoardBack").SetY(-56).SetSize({kFullWidth, kFullWidth + 12});
  style::Card(boardBack).radius = 60;

  auto& board = AddLayer(boardBack, "Board").Add<Board>();
  board.hintRegion = AddLayer(boardBack, "HintRegion");
  board.ballRegion = AddLayer(boardBack, "BallRegion");
  board.starFlyingRegion = AddLayer(boardBack, "StarFlyingRegion").SetOrder(Order::kCanvas + 1);
  // The trail is made only when the track is complete, so the ball is looked up at that moment and
  // not while the scene is built. It goes first among the layer's children, ahead of the ball.
  board.onTrackComplete.Connect(board, [&board] {
    board.ballRegion->AddChild("Trail").SetSiblingIndex(0).Add<Trail>(board.ball());
    Sound::Play("Sounds/roll");
  });

  auto& guide = boardBack.Add<Guide>();
  guide.board = board;
  guide.sentence = style::Label(boardBack.AddChild("Guide").SetY(-556).SetSize({kFullWidth, 0}), "", 42,
                                style::kQuietText);
  // The hand lives in the star layer, so it shares the board's coordinates and the raised order,
  // and it stays inactive until needed.
  guide.hand = style::Hand(board.starFlyingRegion->AddChild("Hand").SetActive(false), 120);
  return board;
}

void AddCounters(Node& pointBack, Board& board) {
  const auto add = [&pointBack](const char* name, float x, const char* captionName,
                                std::string caption) -> Text& {
    Node& box = pointBack.AddChild(name).SetX(x).SetSize({308, 150});
    Text& value = style::StatBox(box, std::move(caption));
    // The caption moves out of its box to become the box's sibling. Its position then counts from
    // `pointBack`, so it needs the box's x again.
    box.Child("Caption").SetParent(&pointBack).SetName(captionName).SetX(x);
    return value;
  };
  // Boxes of 308 at steps of 338 leave gaps of 30. The board keeps the value texts and can rewrite
  // them without knowing the layout.
  board.currentMoveText = add("Move", -338, "Text", Tr("步数", "Move "));
  board.targetMoveText = add("Target", 0, "Text (1)", Tr("目标", "Target"));
  board.bestMoveText = add("Best", 338, "Text (2)", Tr("最佳", "Best "));
  board.onChanged.Connect(board, [&board] { style::Bump(board.currentMoveText->node()); });
}

void AddStarSlots(Node& node, Board& board) {
  const auto& row = node.Add<style::StarRow>(84);
  for (int i = 0; i < Const::kMaxStars; ++i) {
    // Opaque yet inactive, so switching a star on is enough to show it.
    board.headerStarTransforms.emplace_back(row.Star(i).SetAlpha(1).SetActive(false));
  }
  // Whether the row is wanted is known only once a level is loaded. It depends on the stars on the
  // board, not on the mode.
  board.onLoaded.Connect(
      node, [&node, &board] { node.SetActive(std::ranges::any_of(board.level().maps, &TileP::hasStar)); });
}

void AddHeader(Node& header, MainController& controller, Board& board) {
  header.AnchorAt(Anchor::kTop, {0, -240}).SetSize({0, 480}).StretchAcross();
  Node& top = header.AddChild("Bar");
  const style::HeaderBar bar = style::Header(top, "", "pause");
  controller.pauseButton = bar.back.node().SetName("Pause").Add<kit::ButtonPause>();
  CoinCounter(bar.right).node().SetName("Ballance");
  // Built empty; the board receives this text and the world's name below it.
  board.levelNameText = bar.title;
  bar.title.node().SetY(24);
  board.worldNameText =
      style::Label(top.AddChild("WorldName").SetY(-44), "", style::kSmallType, style::kQuietText);

  AddCounters(header.AddChild("PointBack").AnchorAt(Anchor::kTop, {0, -304}), board);
  AddStarSlots(header.AddChild("Stars").AnchorAt(Anchor::kTop, {0, -448}), board);
}

/// Shows the free hints that are left and, when there are none, the price until it is paid.
void AddHintButton(Node& node, Board& board) {
  Button& button = style::ToolButton(node, "hint", "", style::kYellow);
  button.onClick.Connect(board, &Board::ShowHint);
  style::Badge(node, "").node().Add<kit::CurrencyBallance>();
  style::PriceTag(node, Hints::kPrice);
  const auto showPrice = [&node, &board] {
    // With no free hints left the price shows until the hint is used on this board, and then it
    // disappears even though the count is still 0.
    node.Child("Price").SetActive(Hints::Count() <= 0 && !board.usedHint());
  };
  // Both inputs can change, the count and the use of the hint, so the price is refreshed on a
  // click and on a change of balance, and once now for the first display.
  button.onClick.Connect(node, showPrice);
  kit::CurrencyController::onBalanceChanged().Connect(node, showPrice);
  showPrice();
}

void AddFooter(Node& footer, Board& board) {
  style::ToolButton(footer.AddChild("Replay").SetX(-360), "replay")
      .node()
      .Add<kit::ButtonReplay>()
      .useScreenFader = true;
  // Undo and redo are handed to the board as well as connected to it, whereas replay works without
  // the board.
  board.undoButton = style::ToolButton(footer.AddChild("Undo").SetX(-120), "undo");
  board.undoButton->onClick.Connect(board, &Board::UndoMove);
  board.redoButton = style::ToolButton(footer.AddChild("Redo").SetX(120), "redo");
  board.redoButton->onClick.Connect(board, &Board::RedoMove);
  AddHintButton(footer.AddChild("Hint").SetX(360), board);
}

}  // namespace

void BuildPlayScene() {
  Node& canvas = AddStage();
  AddCatalogue();
  auto& controller = canvas.Add<MainController>();
  // The board has to exist before the header and the footer, which store their texts and buttons
  // in it and connect to its signals. No level is loaded here; a load before `AddHeader` would
  // miss the `onLoaded` handler that shows or hides the star row.
  Board& board = AddBoard(canvas.AddChild("BoardArea"));
  controller.board = board;
  AddHeader(canvas.AddChild("Header"), controller, board);
  AddFooter(canvas.AddChild("Footer").SetY(-760), board);
}

}  // namespace dozen::Wendary
