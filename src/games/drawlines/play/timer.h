// The seconds that the player has spent on a level.
#pragma once

#include "engine/graphics/text.h"

namespace dozen::DrawLines {

/// Counts game time on its node's label, so it stands still in a pause and under any window over the board.
/// It starts as it is created.
class Timer : public Component {
 public:
  /// The second that is under way: 1 from the start.
  int timeInSeconds = 0;

  /// Counts afresh, unless it is running.
  void Start();
  void Stop() { steps_.Stop(); }
  bool isRunning() const { return steps_.IsRunning(); }
  Text& uiText() const { return node().Get<Text>(); }

 protected:
  void OnCreate() override { Start(); }

 private:
  Routine Count();

  RunningRoutine steps_;
};

}  // namespace dozen::DrawLines
