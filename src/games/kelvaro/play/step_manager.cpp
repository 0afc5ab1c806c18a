#include "games/kelvaro/play/step_manager.h"

namespace dozen::Kelvaro {

void StepManager::Initialize() {
  signals_.MakeStepSignal.Connect(*this, &StepManager::ResponseOnMakeStep);
  signals_.ReturnStepSignal.Connect(*this, &StepManager::ResponseOnReturnStep);
}

void StepManager::ResponseOnReturnStep() {
  sqManager_.CurrMoveDir = SquareMoveDirection::Backward;
  // A passage through a teleport, or its undoing, can leave snapshots that would undo nothing.
  const Pieces present = sqManager_.Present().stepSquares;
  while (CanStepBack() && steps_.back().stepSquares == present) steps_.pop_back();
  if (!CanStepBack()) return;
  sqManager_.MoveBack(steps_.back());
  steps_.pop_back();
}

}  // namespace dozen::Kelvaro
