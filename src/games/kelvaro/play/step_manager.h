// The undo: a snapshot for each accepted tap, and one more for each passage through teleports.
#pragma once

#include "games/kelvaro/play/square_manager.h"

namespace dozen::Kelvaro {

class StepManager : public Tracked {
 public:
  StepManager(Signals& signals, SquareManager& sqManager) : signals_(signals), sqManager_(sqManager) {}

  void Initialize();
  void ClearSteps() { steps_.clear(); }
  bool CanStepBack() const { return !steps_.empty(); }

 private:
  void ResponseOnMakeStep() { steps_.push_back(sqManager_.Present()); }
  void ResponseOnReturnStep();

  Signals& signals_;
  SquareManager& sqManager_;
  std::vector<Steps> steps_;
};

}  // namespace dozen::Kelvaro
