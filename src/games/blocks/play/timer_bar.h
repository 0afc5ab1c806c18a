// Timer mode's shrinking bar.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/signal.h"

namespace dozen::blocks {

/// Outside timer mode its node is inactive, and the time stays full. The game moves it on while it runs.
///
/// The bar's width is the share of the time that is left, so it shrinks evenly with the seconds. Seconds that
/// a line or a revive adds grow it smoothly to its new width rather than at a jump.
class TimerBar : public Component {
 public:
  static constexpr int TotalTimerValue = 120;
  static constexpr float kFullWidth = 555;

  Ref<Graphic> BarImage;
  Signal<> OnBarCompelete;

  /// Whole seconds left.
  int TimerValue() const { return static_cast<int>(secondsLeft_); }
  bool HasRunOut() const { return secondsLeft_ <= 0; }

  /// Adds seconds, up to the full time; the bar grows to them.
  void SetTimer(float timerToIncrease);
  /// Sets the seconds left, which the bar shows at once.
  void RestartTimer(int _timerValue);
  /// Lets `seconds` of the game's time pass.
  void Advance(double seconds);

 private:
  float WidthLeft() const { return static_cast<float>(kFullWidth * secondsLeft_ / TotalTimerValue); }
  void BarProgress(float progress);

  double secondsLeft_ = TotalTimerValue;
  /// The width from which the bar is growing, and for how long it has grown.
  float growFrom_ = kFullWidth;
  double grown_ = 0;
};

}  // namespace dozen::blocks
