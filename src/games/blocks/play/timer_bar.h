// Timer mode's shrinking bar.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/signal.h"

namespace dozen::blocks {

/// Runs while it is enabled. Outside timer mode its node is inactive, and the time stays full.
class TimerBar : public Component {
 public:
  static constexpr int TotalTimerValue = 120;
  static constexpr float kFullWidth = 555;

  Ref<Graphic> BarImage;
  Signal<> OnBarCompelete;

  /// Whole seconds left.
  int TimerValue() const { return static_cast<int>(secondsLeft_); }
  bool HasRunOut() const { return secondsLeft_ <= 0; }

  /// Adds seconds, up to the full time.
  void SetTimer(float timerToIncrease);
  void RestartTimer(int _timerValue);

 protected:
  void OnUpdate() override;

 private:
  void BarProgress(float progress);

  double secondsLeft_ = TotalTimerValue;
};

}  // namespace dozen::blocks
