/*
 * Turns the seconds left into a bar's width and colour. Advance lowers the time and redraws;
 * SetTimer, when it lengthens the bar, only starts a growth, which later calls of Advance carry
 * out over 0.4 seconds.
 */
#include "games/blocks/play/timer_bar.h"

#include <algorithm>

#include "engine/easing.h"
#include "engine/node.h"

namespace dozen::blocks {
namespace {

constexpr float kWarningWidth = 150;
constexpr Color kWarningColor = Color::Hex(0xDA2E2E), kCalmColor = Color::Hex(0x3C9C0F);
constexpr double kGrowSeconds = 0.4;

}  // namespace

void TimerBar::SetTimer(float timerToIncrease) {
  const float shown = BarImage->node().Size().x;
  secondsLeft_ = std::clamp<double>(secondsLeft_ + timerToIncrease, 0, TotalTimerValue);
  // With 60 seconds left and 12 added, the bar grows from 277.5 to 333.
  if (WidthLeft() > shown) {
    growFrom_ = shown;
    grown_ = 0;
  } else {
    grown_ = kGrowSeconds;
    BarProgress(WidthLeft());
  }
}

void TimerBar::RestartTimer(int _timerValue) {
  secondsLeft_ = std::clamp(_timerValue, 0, TotalTimerValue);
  grown_ = kGrowSeconds;
  BarProgress(WidthLeft());
}

void TimerBar::Advance(double seconds) {
  secondsLeft_ = std::max(secondsLeft_ - seconds, 0.0);
  grown_ = std::min(grown_ + seconds, kGrowSeconds);
  const float growth = Eased(Ease::OutQuad, static_cast<float>(grown_ / kGrowSeconds));
  // The target itself shrinks as time passes; once growth reaches 1, the width is WidthLeft,
  // whatever growFrom_ holds.
  BarProgress(growFrom_ + (WidthLeft() - growFrom_) * growth);
  if (HasRunOut()) OnBarCompelete.Emit();
}

void TimerBar::BarProgress(float progress) {
  // A width of 150 out of 555 is about 32 of the 120 seconds.
  BarImage->color = progress <= kWarningWidth ? kWarningColor : kCalmColor;
  BarImage->node().SetSize({progress, BarImage->node().Size().y});
}

}  // namespace dozen::blocks
