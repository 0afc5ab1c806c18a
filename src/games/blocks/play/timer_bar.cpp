#include "games/blocks/play/timer_bar.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"

namespace dozen::blocks {
namespace {

constexpr float kWarningWidth = 150;
constexpr Color kWarningColor = Color::Hex(0xDA2E2E), kCalmColor = Color::Hex(0x3C9C0F);

}  // namespace

void TimerBar::SetTimer(float timerToIncrease) {
  secondsLeft_ = std::clamp<double>(secondsLeft_ + timerToIncrease, 0, TotalTimerValue);
  BarProgress(static_cast<float>(kFullWidth * secondsLeft_ / TotalTimerValue));
}

void TimerBar::RestartTimer(int _timerValue) {
  secondsLeft_ = _timerValue;
  SetTimer(0);
}

void TimerBar::OnUpdate() {
  SetTimer(-Time::Delta());
  if (HasRunOut()) OnBarCompelete.Emit();
}

void TimerBar::BarProgress(float progress) {
  BarImage->color = progress <= kWarningWidth ? kWarningColor : kCalmColor;
  BarImage->node().SetSize({progress, BarImage->node().Size().y});
}

}  // namespace dozen::blocks
