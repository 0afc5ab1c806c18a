/*
 * Follows one finger from press to release. A press picks the slot's shape up, moves carry it and
 * show a hint on the board, and the release either places it or sends it back through Cancel.
 * selectedObject_ holds the state: while it is null, moves and releases do nothing.
 */
#include "games/blocks/play/shape_drag.h"

#include "engine/device.h"
#include "engine/tween.h"
#include "games/blocks/play/game_play.h"
#include "services/sound.h"

namespace dozen::blocks {

void ShapeDrag::OnPointerDown(const PointerEvent& event) {
  Block* shape = game_.tray->ShapeIn(slot_);
  if (!shape || game_.IsShapeHeld()) return;
  game_.SettleDrop();
  // Asked after SettleDrop, so the answer is for the game as the last drop left it.
  if (!game_.IsRunning()) return;

  selectedObject_ = shape;
  finger_ = event.finger;
  tween::FinishAll(game_.tray->node());
  shape->PickUp(ChooseGrip());
  shape->node().SetScreenPosition(event.position);
  Sound::Play("Sounds/pick");
}

void ShapeDrag::OnDrag(const PointerEvent& event) {
  if (!Carries(event)) return;
  selectedObject_->node().SetScreenPosition(event.position);
  if (const std::optional<Cell> cell = CellUnderAnchor()) {
    game_.board->CheckForHintBlocks(selectedObject_->ObjectDetails, selectedObject_->blockColor(), *cell);
  } else {
    game_.board->ResetBlockColor();
  }
}

void ShapeDrag::OnPointerUp(const PointerEvent& event) {
  if (!Carries(event)) return;
  if (event.cancelled) return Cancel();
  const std::optional<Cell> cell = CellUnderAnchor();
  if (!cell || !game_.board->grid().CheckForEmptyBlocks(selectedObject_->ObjectDetails, *cell))
    return Cancel();
  game_.board->ResetBlockColor();
  // Cleared before PlaceObject runs, so a Cancel that comes during the placing finds nothing to
  // put back.
  game_.PlaceObject(*std::exchange(selectedObject_, nullptr), *cell);
}

void ShapeDrag::Cancel() {
  if (!blockSelected()) return;
  game_.board->ResetBlockColor();
  std::exchange(selectedObject_, nullptr)->PutBack();
}

Block::Grip ShapeDrag::ChooseGrip() const {
  // In a lesson the shape must land on the very cell that the hand has pointed at.
  if (game_.guide) return Block::Grip::Anchor;
  return Device::Current().hasTouchScreen ? Block::Grip::Above : Block::Grip::Middle;
}

std::optional<Cell> ShapeDrag::CellUnderAnchor() const {
  // The cell is the one under the shape's own anchor, not the finger, since the grip may hold the
  // two apart.
  return game_.board->CellAt(selectedObject_->ColliderObject->WorldPosition());
}

}  // namespace dozen::blocks
