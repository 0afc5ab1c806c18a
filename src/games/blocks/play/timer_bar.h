// Timer mode's shrinking bar.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/signal.h"

namespace dozen::blocks {

/// Outside timer mode its node is inactive, and the time stays full. The game moves it on while it runs.
///
/// The bar shrinks fast at first and slowly towards the end, reaching nothing as the time does. The seconds
/// themselves run evenly: they are what is saved and what a line adds to, so neither costs the player time.
class TimerBar : public Component {
 public:
  static constexpr int TotalTimerValue = 120;
  static constexpr float kFullWidth = 555;

  Ref<Graphic> BarImage;
  Signal<> OnBarCompelete;

  /// Whole seconds left.
  int TimerValue() const { return static_cast<int>(secondsLeft_); }
  bool HasRunOut() const { return secondsLeft_ <= 0; }

  /// Adds seconds, up to the full time, and sets the bar off again from the width that they fill.
  void SetTimer(float timerToIncrease);
  void RestartTimer(int _timerValue);
  /// Lets `seconds` of the game's time pass.
  void Advance(double seconds);

 private:
  void BarProgress(float progress);

  double secondsLeft_ = TotalTimerValue;
  /// The run of the bar since the time last changed by more than its passing.
  double runSeconds_ = 0, runElapsed_ = 0;
  float runWidth_ = kFullWidth;
};

}  // namespace dozen::blocks
