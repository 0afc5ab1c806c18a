// The game scene, and the parts that a figure is made of.
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/ui/canvas.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/guide.h"
#include "games/oneline/play/hints.h"
#include "games/oneline/play/scenery.h"
#include "games/oneline/play/ui_controller_for_game.h"
#include "games/oneline/scenes/scenes.h"
#include "services/ballance_hint.h"
#include "services/hint_button.h"
#include "services/sound.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/screens.h"

namespace dozen::OneLine {
namespace {

/// Design units to one scene unit: the widest figure then keeps clear of the board's edges.
constexpr float kUnit = 160;
// In scene units, so a point is 57.6 design units wide (0.36 * 160). BuildWay gives it a collider
// of 0.5, which is 80 design units.
constexpr float kPointSize = 0.36f;
/// With the touch radius, a finger is caught well before it covers the point.
constexpr float kPointColliderSize = 0.5f;

/// Fills its parent with a card whose corners stay round, however unevenly the parent is scaled.
class EvenCard : public Component {
 protected:
  void OnAttach() override { style::Card(node(), style::kCard.Darker(0.12f)).radius = 52; }
  void OnStart() override { OnUpdate(); }
  // Takes the parent's scale off the node and puts it into the size instead, so the corner radius
  // is not stretched. A parent of 1785 by 2230 at scales 0.62 and 0.63 gives a card of about 1107
  // by 1405. It runs on every update to follow the parent, and once from OnStart so that the card
  // fits before the first update.
  void OnUpdate() override {
    const Node& area = *node().Parent();
    node().SetScale(1.f / area.Scale()).SetSize(area.Size() * area.Scale());
  }
};

/// Its canvas keeps the screen's height, so the narrower scales of tall screens leave it the usual margins.
void AddBoard() {
  // The width scale shrinks as the screen's ratio grows: a ratio of 2 gives 0.98 / 2 = 0.49, while
  // 1.5 would give 0.653 and is held at 0.62. The cap applies below a ratio of about 1.58.
  constexpr float kWidthScaleTimesRatio = 0.98f, kWidestScale = 0.62f, kHeightScale = 0.63f;
  Node& canvas =
      NewNode("Board").Add<Canvas>(style::kDesignSize, 1.f).node().SetOrder(Order::kBackground + 1);
  canvas.AddChild("gameArea")
      .SetSize({1785, 2230})
      .SetScale({std::min(kWidthScaleTimesRatio / Screen::Ratio(), kWidestScale), kHeightScale})
      .AddChild("Card")
      .Add<EvenCard>();
}

PathReader& AddFigure() {
  // Takes the line's colour first, although Theme is filled with the dots' colour first. The
  // middle colour is not chosen but derived, as a lighter shade of the line.
  const auto theme = [](Color line, Color dots) { return Theme{dots, line.Lighter(0.25f), line}; };
  NewNode("ThemeChanger").Add<ThemeChanger>().themes = {
      theme(style::kPurple, style::kYellow), theme(style::kCyan, style::kPink),
      theme(style::kGreen, style::kYellow), theme(style::kYellow, style::kCyan)};

  Node& node = NewNode("PathReader");
  auto& figure = node.Add<PathReader>();
  figure.wayUI = kWayTemplate;
  figure.redArrow = kArrowTemplate;
  figure.line =
      node.AddChild("linePath").SetOrder(Layer::kRubberBand).SetActive(false).Add<Line>(kWhite, 0.13f);
  Node& head = node.AddChild("Head");
  BuildPulse(head);
  // BuildPulse adds the DotAnimation that is fetched here, so it has to run before this line.
  figure.head = head.Get<DotAnimation>();
  return figure;
}

void AddCamera(PathReader& figure) {
  // The argument is half the design height in scene units, while the width on the next line is
  // passed whole.
  auto& camera = NewNode("Main Camera").Add<Camera>(style::kDesignSize.y / kUnit / 2);
  camera.ShowAtLeastWidth(style::kDesignSize.x / kUnit);
  // A figure that is an odd number of rows high cannot lie on the grid's very middle.
  figure.onBuilt.Connect(camera, [&camera, &figure] {
    const std::vector<Vec2> points = figure.PointPositions();
    // minmax has no defined result for an empty range, so a figure without points has to leave
    // here.
    if (points.empty()) return;
    const auto [lowest, highest] = std::ranges::minmax(points, {}, [](Vec2 point) { return point.y; });
    // Halfway between the lowest and the highest point: rows from -1 to 2 put the camera at 0.5.
    // The result panel's Keepsake reads this height back to centre its sketch, so the two must
    // agree.
    camera.node().SetY((lowest.y + highest.y) / 2);
    tween::FadeTo(figure.node().SetAlpha(0), 1, 0.3f);
  });
}

TextManger& AddHints(PathReader& figure) {
  auto& hints = NewNode("TextManger").SetOrder(Layer::kLabel).Add<TextManger>();
  hints.textPrefab = kStepLabelTemplate;
  hints.figure = figure;
  Node& ring = NewNode("HintRing").SetOrder(Layer::kEffect).SetSize(0.95f).SetAlpha(0);
  ring.Add<Image>("Shapes/ring", style::kBlue);
  hints.ring = ring.Add<AnimationHandler>();
  return hints;
}

void AddHeader(Node& node, UIControllerForGame& controller) {
  const style::HeaderBar header = style::Header(node, "", "pause");
  header.back.onClick.Connect(controller, &UIControllerForGame::ShowPauseScene);
  controller.stageText = header.title;
  header.title.node().SetY(22);
  controller.packageName =
      style::Label(node.AddChild("PackageName").SetY(-48), "", style::kSmallType, style::kQuietText);
  CoinCounter(header.right);
}

void AddFooter(Node& footer, PathReader& figure, TextManger& hints) {
  footer.AnchorAt(Anchor::kBottom, {0, 152});
  Button& undo = style::ToolButton(footer.AddChild("Undo").SetX(-240), "undo");
  // Nothing is drawn yet, and the handler below sets the state only once onChanged has fired.
  undo.SetInteractable(false);
  undo.onClick.Connect(figure, &PathReader::revertConnection);
  // Undo works from the start of a drawing until the figure is solved. When the player is stuck
  // the button bumps, which points to the way out.
  figure.onChanged.Connect(undo, [&undo, &figure] {
    undo.SetInteractable(figure.drawing().isStarted() && !figure.IsSolved());
    if (figure.IsStuck()) style::Bump(undo.node());
  });

  style::ToolButton(footer.AddChild("Reset"), "replay").onClick.Connect(figure, [&figure] {
    Sound::Click();
    // After the solution the click is still heard but the drawing stays. The panels' replay button
    // resets without this check.
    if (!figure.IsSolved()) figure.resetGame();
  });

  Button& hint = HintButton(footer.AddChild("Hint").SetX(240));
  hint.onClick.Connect(hints, [&hint, &hints] {
    Sound::Click();
    // showHints reports false when it shows nothing, and the button then wobbles in answer.
    if (!hints.showHints()) style::Wobble(hint.node());
  });
}

}  // namespace

// The order matters. The figure comes first because the camera, controller, hints and guide all
// refer to it. `controls` must be set before the header and footer are added to it, and
// `controller.figure` before BuildWinPanel, which copies it for the Keepsake. The pause and result
// nodes are stored in the controller before their builders dereference them, and are shared with
// the guide and the figure.
void BuildGameScene() {
  Node& canvas = AddStage();
  AddBoard();
  PathReader& figure = AddFigure();
  AddCamera(figure);

  auto& controller = canvas.Add<UIControllerForGame>();
  controller.figure = figure;
  controller.dotAnim = kPulseTemplate;
  controller.controls = canvas.AddChild("Controls").Stretch();
  AddHeader(controller.controls->AddChild("Header"), controller);
  TextManger& hints = AddHints(figure);
  AddFooter(controller.controls->AddChild("Footer"), figure, hints);

  auto& guide = canvas.Add<Guide>();
  guide.figure = figure;
  guide.hintLabels = hints.node();
  guide.sentence =
      style::Label(canvas.AddChild("Guide").SetY(-600).SetSize({900, 0}), "", 42, style::kQuietText);
  guide.hand = style::Hand(NewNode("Hand").SetOrder(Layer::kEffect).SetActive(false), 1.1f);

  controller.pauseScene = guide.pauseScene = canvas.AddChild("PauseScene");
  BuildPausePanel(*controller.pauseScene, controller);
  figure.wonUi = controller.wonUi = canvas.AddChild("WonUi");
  BuildWinPanel(*controller.wonUi, controller);
}

void BuildWay(Node& root) {
  const auto addDot = [&root](std::string name) -> Node& {
    Node& dot = root.AddChild(std::move(name)).SetOrder(Layer::kPoint).SetSize(kPointSize);
    Panel& disc = dot.Add<Panel>(kWhite, Panel::kRound);
    disc.sheen = 0.35f;
    dot.Add<Collider>(Collider::Shape::Circle).size = Vec2(kPointColliderSize);
    return dot;
  };
  auto& way = root.Add<WaysUI>();
  // Two of the three lines start with no width, so they show nothing until a width is set; the
  // groove has its width from the start.
  way.underlay = root.Add<Line>(kWhite, 0.f);
  way.line = root.Add<Line>(kWhite, 0.f);
  way.groove = root.Add<Line>(style::kCard, 0.045f);
  way.dot1 = addDot("dot1");
  way.dot2 = addDot("dot2");
}

void BuildArrow(Node& root) { root.SetOrder(Layer::kArrow).SetSize(0.44f).Add<Image>("Pictures/arrow"); }

// Starts fully transparent, so it stays unseen until something raises its alpha. It serves both as
// a template and, through AddFigure, as the head of the player's line.
void BuildPulse(Node& root) {
  root.SetOrder(Layer::kPulse).SetSize(0.52f).SetAlpha(0).Add<Image>("Pictures/pulse");
  root.Add<DotAnimation>();
}

void BuildStepLabel(Node& root) {
  root.SetSize(0.54f).Add<Panel>(style::kText, Panel::kRound);
  // A second panel with a stroke, which draws the blue rim around the filled disc of the first.
  root.Add<Panel>(style::kBlue, Panel::kRound).stroke = 0.05f;
  root.Add<TextM>().tm = style::Label(root.AddChild("Text"), "", 0.3f, style::kInk);
}

}  // namespace dozen::OneLine
