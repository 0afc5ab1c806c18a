#include "games/drawlines/play/timer.h"

#include "style/basics.h"

namespace dozen::DrawLines {

void Timer::Start() {
  if (isRunning()) return;
  timeInSeconds = 0;
  steps_ = StartRoutine(Count());
}

Routine Timer::Count() {
  while (true) {
    uiText().text = Tr("时间: ", "Time: ") + std::to_string(++timeInSeconds);
    co_await Seconds(1);
  }
}

}  // namespace dozen::DrawLines
