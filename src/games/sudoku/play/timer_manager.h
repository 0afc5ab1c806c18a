// The play clock.
#pragma once

#include "engine/graphics/text.h"
#include "games/sudoku/play/base_manager.h"
#include "games/sudoku/rules/clock_time.h"

namespace dozen::Sudoku {

class TimerManager : public BaseManager {
 public:
  using BaseManager::BaseManager;

  /// Runs the clock from `from`, and shows it in `text`.
  void StartTimer(Text& text, ClockTime from);
  void PauseTimer() { IsStart = false; }
  void ResumeTimer() { IsStart = true; }
  /// Stops the clock and lets its text go. The time stays, so a second call returns the same.
  ClockTime EndTimer();

  void Update() override;

 private:
  void Show() const;

  ClockTime time;
  bool IsStart = false;
  /// Gathered towards the next second.
  float timer = 0;
  Ref<Text> currentShowTimerText;
};

}  // namespace dozen::Sudoku
