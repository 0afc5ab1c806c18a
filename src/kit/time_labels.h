// Labels that count seconds. Each goes on a node that has a `Text`.
#pragma once

#include <string>

#include "engine/graphics/text.h"
#include "engine/signal.h"

namespace dozen::kit {

class TimerText : public Component {
 public:
  bool countUp = true;
  bool runOnStart = false;
  int timeValue = 0;
  bool showHour = false, showMinute = true, showSecond = true;
  /// A second after a countdown has shown zero.
  Signal<> onCountDownComplete;

  void Run();
  void Stop();
  bool IsRunning() const { return ticking_.IsRunning(); }
  void SetTime(int seconds);
  void AddTime(int seconds);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Routine Tick();
  void UpdateText();

  RunningRoutine ticking_;
};

/// Counts down to the moment when a timed action is available again; see `CUtils::IsActionAvailable`.
class ClockText : public Component {
 public:
  std::string action;
  int duration = 0;
  std::string contentWhenComplete;
  bool availableFirstTime = true;
  Signal<> onClockComplete;

  void ShowClockText();
  /// Catches up with the calendar, as after a pause.
  void UpdateTimeClockText();
  void ClockComplete();

 private:
  Routine CountDown();
  /// False, leaving the time as it is, when the action is available.
  bool MeasureRemainingTime();
  void UpdateText();

  int remainingTime_ = 0;
  RunningRoutine counting_;
};

namespace CExtension {

/// Does nothing to a node that has no label.
void SetText(Node& node, std::string text);
void SetText(Text& label, std::string text);
/// `prefix`, then minutes and seconds.
void SetTimeText(Text& label, const std::string& prefix, int seconds);

}  // namespace CExtension
}  // namespace dozen::kit
