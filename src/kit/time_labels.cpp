/*
 * Keeps labels in step with passing seconds. `TimerText` counts its own value up or down, while
 * `ClockText` works out the time left from an action's stored time and counts that down. Both tick
 * in a routine that waits a second between steps, and both emit a signal at the end.
 */
#include "kit/time_labels.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "kit/options.h"
#include "kit/utils.h"
#include "services/config.h"

namespace dozen::kit {
namespace {

std::string HoursAndMinutes(int seconds) {
  // Hours start again after a day: 90000 seconds, 25 hours, give "01:00".
  return fmt::format("{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60);
}
std::string MinutesAndSeconds(int seconds) {
  // Whole hours are dropped: 3700 seconds give "01:40".
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}
std::string WholeTime(int seconds) { return fmt::format("{}:{:02}", HoursAndMinutes(seconds), seconds % 60); }

}  // namespace

void TimerText::Run() {
  // A second routine would make the timer count at double speed.
  if (IsRunning()) return;
  if (Options().timerText.completesAtZero && timeValue <= 0) {
    onCountDownComplete.Emit();
  } else {
    ticking_ = StartRoutine(Tick());
  }
}

void TimerText::Stop() { ticking_.Stop(); }

void TimerText::SetTime(int seconds) {
  timeValue = std::max(seconds, 0);
  UpdateText();
}

void TimerText::AddTime(int seconds) {
  timeValue = SaturatingAdd(timeValue, seconds);
  UpdateText();
}

void TimerText::OnStart() {
  UpdateText();
  if (runOnStart) Run();
}

void TimerText::OnDisable() {
  if (Options().timerText.stopsWhenDisabled) Stop();
}

Routine TimerText::Tick() {
  while (true) {
    UpdateText();
    co_await Seconds(1);
    // Checked after the wait, so zero stays on show for a second: a countdown from 2 completes
    // after three.
    if (!countUp && timeValue <= 0) break;
    timeValue = SaturatingAdd(timeValue, countUp ? 1 : -1);
  }
  // Cleared first, so that a listener can call `Run` again.
  ticking_ = {};
  onCountDownComplete.Emit();
}

void TimerText::UpdateText() {
  const int seconds = std::max(timeValue, 0);
  std::string& text = node().Get<Text>().text;
  if (showHour && showMinute) {
    text = showSecond ? WholeTime(seconds) : HoursAndMinutes(seconds);
  } else {
    text = MinutesAndSeconds(seconds);
  }
}

void ClockText::ShowClockText() {
  counting_.Stop();
  if (MeasureRemainingTime()) {
    counting_ = StartRoutine(CountDown());
  } else {
    ClockComplete();
  }
}

void ClockText::UpdateTimeClockText() {
  if (MeasureRemainingTime()) UpdateText();
}

void ClockText::ClockComplete() {
  node().Get<Text>().text = contentWhenComplete;
  onClockComplete.Emit();
}

Routine ClockText::CountDown() {
  while (remainingTime_ >= 1) {
    UpdateText();
    co_await Seconds(1);
    // `UpdateTimeClockText` may have changed the value during the wait; the count goes on from
    // there.
    --remainingTime_;
  }
  ClockComplete();
}

bool ClockText::MeasureRemainingTime() {
  // For a new action with `availableFirstTime` off, this call also stores the present time, from
  // which the next line measures.
  if (CUtils::IsActionAvailable(action, duration, availableFirstTime)) return false;
  // Cuts to whole seconds as `IsActionAvailable` does: a duration of 60 with 12.7 seconds gone
  // leaves 48.
  const double remaining = duration - std::trunc(CUtils::GetActionDeltaTime(action));
  // After the calendar is set back the rest can exceed an `int`; the cap keeps the cast defined.
  remainingTime_ = static_cast<int>(std::fmin(remaining, std::numeric_limits<int>::max()));
  return true;
}

void ClockText::UpdateText() { node().Get<Text>().text = WholeTime(remainingTime_); }

void CExtension::SetText(Node& node, std::string text) {
  if (Text* label = node.TryGet<Text>()) SetText(*label, std::move(text));
}

void CExtension::SetText(Text& label, std::string text) { label.text = std::move(text); }

void CExtension::SetTimeText(Text& label, const std::string& prefix, int seconds) {
  label.text = prefix + MinutesAndSeconds(seconds);
}

}  // namespace dozen::kit
