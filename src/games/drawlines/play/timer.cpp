/*
 * Runs a single coroutine that rewrites the label as each second begins, then adds up frame times
 * until that second is full.
 */
#include "games/drawlines/play/timer.h"

#include "engine/clock.h"
#include "engine/input.h"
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
    for (float counted = 0; counted < 1;) {
      co_await NextFrame();
      if (!Input::IsCovered(node())) counted += Time::Delta();
    }
  }
}

}  // namespace dozen::DrawLines
