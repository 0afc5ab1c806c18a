/*
 * Builds the chosen level's figure and turns pointer input into passes along its ways. A press on
 * a point anchors the rubber band and collects the far markers that may be reached next; touching
 * one of them records the pass in drawing_, recolours the way and starts the next stroke from
 * there. Progress is kept in drawing_, and the colours, head and targets are brought into line
 * with it after each pass or undo.
 */
#include "games/oneline/play/path_reader.h"

#include <glm/geometric.hpp>

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "games/oneline/play/content.h"
#include "games/oneline/play/scenery.h"
#include "games/oneline/rules/grid_manager.h"
#include "kit/utils.h"
#include "platform/log.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::OneLine {
namespace {

// Each way has its own marker at either end, so a point where several ways meet yields several
// nodes.
std::vector<Node*> DotsAt(Vec2 pos) {
  std::vector<Node*> dots;
  for (const Collider* hit : Collider::InCircle(pos, PathReader::kTouchRadius)) dots.push_back(&hit->node());
  return dots;
}

WaysUI& WayOf(const Node& dot) { return dot.Parent()->Get<WaysUI>(); }

}  // namespace

void PathReader::OnStart() {
  line->color = ThemeChanger::current().drawingLineColor;
  readJson();
  for (int index = 0; index < std::ssize(drawing_.ways()); ++index) AddWay(index);
  // Emitted even when no level could be read. The figure then has no ways, which is how Guide
  // knows to show its notice.
  onBuilt.Emit();
}

void PathReader::readJson() {
  const std::string path = LevelPath(Chosen().worldSelected, Chosen().levelSelected);
  try {
    const std::optional<std::string> text = kit::CUtils::ReadFileContent(path);
    // A missing file is raised as a malformed one, so both end in the same handler and leave
    // drawing_ empty.
    if (!text) throw MalformedLevel("it is missing");
    drawing_ = Drawing(ParseLevel(*text));
  } catch (const MalformedLevel& fault) {
    Log::Error("the level {} cannot be played: {}", path, fault.what());
  }
}

void PathReader::AddWay(int index) {
  // Ways are added in index order, so waysUi_ and the drawing's ways share their indexes. The undo
  // relies on this.
  WaysUI& ui = *waysUi_.emplace_back(Instantiate(wayUI, &node()).Get<WaysUI>());
  ui.way = drawing_.ways()[index];
  ui.index = index;
  ui.createUI();
  if (!ui.way.IsOneWay()) return;
  Instantiate(redArrow, &node())
      .SetRotation(AngleBetweenVector2(ui.childPos(0), ui.childPos(1)))
      .SetPosition(ui.pointOnLine());
}

std::vector<Vec2> PathReader::PointPositions() const {
  std::vector<Vec2> positions;
  for (const WaysUI* ui : waysUi_) {
    for (const Vec2 position : {ui->childPos(0), ui->childPos(1)}) {
      if (std::ranges::find(positions, position) == positions.end()) positions.push_back(position);
    }
  }
  return positions;
}

void PathReader::OnUpdate() {
  if (IsSolved()) return;
  const Vec2 finger = Camera::ScreenToWorld(Input::PointerPosition());
  if (Input::PointerDown()) {
    // A press on a reachable point takes the way at once, without a drag. Only otherwise does it
    // try to begin a stroke.
    if (!Input::PointerOverUi() && !checkIfColliderCollider(finger)) canStartLine(finger);
  } else if (Input::PointerHeld() || Input::PointerUp()) {
    // Also runs on release, before the stroke ends, so a target under the lifted finger still
    // counts.
    MoveLine(finger);
  }
  if (Input::PointerUp()) EndLine();
}

bool PathReader::iSStatingFromRightPosition(Vec2 pos) const {
  const std::optional<int> reached = drawing_.Head();
  // Before the first pass there is no head, and the line may begin at any point.
  return !reached || glm::distance(GridManager::GetPosForGrid(*reached), pos) <= kHeadRadius;
}

void PathReader::canStartLine(Vec2 pos) {
  const std::vector<Node*> hits = DotsAt(pos);
  // Returns before the targets are cleared, so a press elsewhere leaves the reachable points open
  // to a tap.
  if (hits.empty() || !iSStatingFromRightPosition(pos)) return;
  StartLine(hits.front()->Position());
  targetColliders_.clear();
  for (const Node* dot : hits) {
    const WaysUI& ui = WayOf(*dot);
    Node& far = ui.OtherDot(*dot);
    if (drawing_.Allows(ui.PassTo(far))) targetColliders_.emplace_back(far);
  }
}

void PathReader::StartLine(Vec2 anchor) {
  line->points = {anchor, anchor};
  isLineStarted_ = true;
}

void PathReader::MoveLine(Vec2 finger) {
  if (!isLineStarted_) return;
  line->points.back() = finger;
  // StartLine leaves the band hidden with both ends on the anchor; it appears here, once it has a
  // finger to reach for.
  line->node().SetActive(true);
  checkIfColliderCollider(finger);
}

void PathReader::EndLine() {
  line->node().SetActive(false);
  isLineStarted_ = false;
}

bool PathReader::checkIfColliderCollider(Vec2 pos) {
  for (const Node* dot : DotsAt(pos)) {
    // Compares nodes, not positions: of the markers that share a point, only those of ways open to
    // the line count.
    if (std::ranges::find(targetColliders_, dot, &Ref<Node>::Get) == targetColliders_.end()) continue;
    PassTo(*dot);
    return true;
  }
  return false;
}

void PathReader::PassTo(const Node& dot) {
  constexpr float kSparkRadius = 0.6f;
  // Must come before canStartLine below, or it would end the new stroke instead of the old one.
  EndLine();
  WaysUI& ui = WayOf(dot);
  drawing_.pushConnectedPath(ui.PassTo(dot));
  ui.chageColor(drawing_.connectTime(ui.index));
  ui.Twang();
  if (drawing_.isConnected(ui.index)) Sound::Play(Sounds::Line, 1);
  style::Sparks(node(), dot.Position(), ThemeChanger::current().lineColor, kSparkRadius)
      .SetOrder(Layer::kEffect);

  head->setEnableAtPosition(dot.Position(), true);
  // Collects the new targets before the signals go out, so a listener that asks IsStuck gets the
  // answer for the new head.
  canStartLine(dot.Position());
  onChanged.Emit();
  if (IsSolved()) onSolved.Emit();
}

void PathReader::revertConnection() {
  const std::optional<Pass> undone = drawing_.Undo();
  if (!undone) return;
  Sound::Play("Sounds/undo");
  waysUi_[undone->way]->chageColor(drawing_.connectTime(undone->way));

  // The point that the undone pass set out from is the head again. If no pass is left, the pulse
  // is hidden and any point may start the line.
  const Vec2 before = GridManager::GetPosForGrid(undone->From(drawing_.ways()));
  head->setEnableAtPosition(before, drawing_.isStarted());
  targetColliders_.clear();
  if (drawing_.isStarted()) canStartLine(before);
  // Drops the band that canStartLine has just anchored, since no finger is drawing, but keeps the
  // targets it collected.
  EndLine();
  onChanged.Emit();
}

void PathReader::resetGame() {
  Scenes::Load(kGameScene);
  wonUi->SetActive(false);
}

}  // namespace dozen::OneLine
