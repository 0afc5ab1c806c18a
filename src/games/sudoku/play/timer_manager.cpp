#include "games/sudoku/play/timer_manager.h"

#include "engine/clock.h"
#include "engine/input.h"

namespace dozen::Sudoku {

void TimerManager::StartTimer(Text& text, ClockTime from) {
  time = from;
  timer = 0;
  IsStart = true;
  currentShowTimerText = text;
  Show();
}

ClockTime TimerManager::EndTimer() {
  currentShowTimerText = nullptr;
  IsStart = false;
  return time;
}

void TimerManager::Update() {
  // A window over the board stops the clock, as a pause does.
  if (!IsStart || (currentShowTimerText && Input::IsCovered(currentShowTimerText->node()))) return;
  timer += Time::Delta();
  if (timer < 1) return;
  timer = 0;  // The excess is dropped, so a long frame costs the player a second at most.
  time.AddSecond();
  Show();
}

void TimerManager::Show() const {
  if (currentShowTimerText) currentShowTimerText->text = time.Shown();
}

}  // namespace dozen::Sudoku
