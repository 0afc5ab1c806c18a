/*
 * Moves a bar in two layers: the node goes straight to its place, while the face inside it may lag
 * and glide after. A drag begins only if mayDrag agrees, moves the node within limit and ends by
 * snapping to a cell. Only a drag that ends on another cell is told to onMoveBar.
 */
#include "games/klotski/play/bar.h"

#include "engine/scenes.h"
#include "engine/tween.h"
#include "games/klotski/play/content.h"
#include "services/sound.h"

namespace dozen::Klotski {
namespace {

constexpr float kSettleSeconds = 0.12f;
constexpr float kRestingSheen = 0.14f;
constexpr float kHeldSheen = 0.36f;

// In cells.
constexpr float kGap = 0.07f;
constexpr float kCornerRadius = 0.17f;
constexpr float kLip = 0.07f;

}  // namespace

Bar& Bar::Spawn(Node& board, const BarInfo& info, float barSize) {
  Bar& bar =
      Instantiate(info.IsRed() ? kRedBarPrefab : kBarPrefab, &board).SetName("Bar_" + info.key).Get<Bar>();
  bar.info = info;
  bar.barSize = barSize;
  bar.UpdateSprite();
  bar.UpdateLocalPosition();
  return bar;
}

void Bar::UpdateSprite() {
  node().SetSize(Vec2(info.size) * barSize);
  // The node spans whole cells and the face is a little smaller, which leaves a gap between
  // neighbours. With cells of 80, a bar of 2 by 1 has a node of 160 by 80 and a face of 154.4 by
  // 74.4.
  face->node().SetSize((Vec2(info.size) - kGap) * barSize);
  face->radius = kCornerRadius * barSize;
  face->lip = kLip * barSize;
  face->sheen = kRestingSheen;
}

void Bar::UpdateLocalPosition() { node().SetPosition(CentreOf(info, barSize)); }

// Moves the node at once but leaves the face where it was seen, then lets it glide home. From
// rest, with cells of 80, a step of one cell to the right puts the face at -80 inside the node,
// and the tween takes it to 0. It emits nothing, so Undo can use it without recording a new move.
void Bar::MoveTo(glm::ivec2 amount) {
  Node& seen = face->node();
  const Vec2 seenAt = node().Position() + seen.Position();
  info.pos += amount;
  UpdateLocalPosition();

  // A glide still running from an earlier move would pull the face against the new one.
  tween::KillAll(seen);
  tween::MoveTo(seen.SetPosition(seenAt - node().Position()), {}, kSettleSeconds);
}

void Bar::OnBeginDrag(const PointerEvent& event) {
  dragged_ = !mayDrag || mayDrag();
  if (!dragged_) return;
  beginTouchPosition_ = OnBoard(event.pressPosition);
  beginBarPos_ = node().Position();
  face->sheen = kHeldSheen;
}

void Bar::OnDrag(const PointerEvent& event) {
  if (!dragged_) return;
  // Reckoned from where the press began, not from the last event, so a finger that overshoots the
  // limit and comes back finds the bar under it again.
  node().SetPosition(
      ClampCentre(info, limit, beginBarPos_ + OnBoard(event.position) - beginTouchPosition_, barSize));
}

void Bar::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragged_, false)) return;
  face->sheen = kRestingSheen;
  const glm::ivec2 amount =
      event.cancelled ? glm::ivec2{} : SnapToCell(info, node().Position(), barSize) - info.pos;
  // Needed for a zero amount too: it brings a bar released between cells, or one whose drag was
  // cancelled, back to its own cell.
  MoveTo(amount);
  if (amount == glm::ivec2{}) return;
  onMoveBar.Emit(amount);
  Sound::Play(Effect::Slide);
}

}  // namespace dozen::Klotski
