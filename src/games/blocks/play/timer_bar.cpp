#include "games/blocks/play/timer_bar.h"

#include <algorithm>

#include "engine/easing.h"
#include "engine/node.h"

namespace dozen::blocks {
namespace {

constexpr float kWarningWidth = 150;
constexpr Color kWarningColor = Color::Hex(0xDA2E2E), kCalmColor = Color::Hex(0x3C9C0F);

}  // namespace

void TimerBar::SetTimer(float timerToIncrease) {
  secondsLeft_ = std::clamp<double>(secondsLeft_ + timerToIncrease, 0, TotalTimerValue);
  runSeconds_ = secondsLeft_;
  runElapsed_ = 0;
  runWidth_ = static_cast<float>(kFullWidth * secondsLeft_ / TotalTimerValue);
  BarProgress(runWidth_);
}

void TimerBar::RestartTimer(int _timerValue) {
  secondsLeft_ = _timerValue;
  SetTimer(0);
}

void TimerBar::Advance(double seconds) {
  runElapsed_ = std::min(runElapsed_ + seconds, runSeconds_);
  secondsLeft_ = runSeconds_ - runElapsed_;
  const float progress = runSeconds_ > 0 ? static_cast<float>(runElapsed_ / runSeconds_) : 1;
  BarProgress(runWidth_ * (1 - Eased(Ease::OutExpo, progress)));
  if (HasRunOut()) OnBarCompelete.Emit();
}

void TimerBar::BarProgress(float progress) {
  BarImage->color = progress <= kWarningWidth ? kWarningColor : kCalmColor;
  BarImage->node().SetSize({progress, BarImage->node().Size().y});
}

}  // namespace dozen::blocks
