// Carrying a shape from the tray to the board.
#pragma once

#include "engine/input.h"
#include "games/blocks/play/block.h"
#include "games/blocks/rules/grid.h"

namespace dozen::blocks {

class GamePlay;

/// On each of the tray's slots. One shape is carried at a time, by the finger that picked it up.
class ShapeDrag : public Component, public PressHandler, public DragHandler {
 public:
  ShapeDrag(GamePlay& game, int slot) : game_(game), slot_(slot) {}

  bool blockSelected() const { return selectedObject_ != nullptr; }
  /// Sends the shape that is being carried, if any, back to the tray.
  void Cancel();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  bool Carries(const PointerEvent& event) const { return blockSelected() && event.finger == finger_; }
  Block::Grip ChooseGrip() const;
  std::optional<Cell> CellUnderAnchor() const;

  GamePlay& game_;
  int slot_;
  Ref<Block> selectedObject_;
  int finger_ = 0;
};

}  // namespace dozen::blocks
