/*
 * Runs the lesson as one coroutine. Teach waits for two taps in turn, which the button handlers
 * report through isStep_btnClick, and then shows the last card, whose button hides the node and
 * emits onFinished.
 */
#include "games/sudoku/play/tutorial.h"

#include "engine/graphics/graphic.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Sudoku {
namespace {

constexpr float kBlinkSeconds = 0.5f;

void SetShown(const Tutorial::Step& step, bool shown) {
  step.button->SetActive(shown);
  step.sentence->SetActive(shown);
}

}  // namespace

void Tutorial::Show() {
  // A lesson that was left half way may still have its routine; two of them would blink the same
  // frames and share one flag.
  StopAllRoutines();
  node().SetActive(true);
  SetShown(cellStep, false);
  SetShown(digitStep, false);
  lastStep->SetActive(false);
  StartRoutine(Teach());
}

Routine Tutorial::Teach() {
  co_await BlinkUntilTapped(cellStep);
  co_await BlinkUntilTapped(digitStep);
  style::EaseIn(lastStep->SetActive(true));
}

Routine Tutorial::BlinkUntilTapped(Step step) {
  SetShown(step, true);
  style::EaseIn(*step.sentence);
  Graphic& frame = step.button->Get<Graphic>();
  // Cleared for each step, or the tap on the cell would also end the digit's step. The flag is
  // read once per full blink, so a step can last up to a second beyond its tap.
  for (isStep_btnClick = false; !isStep_btnClick;) {
    frame.color = kWhite.WithAlpha(0);
    co_await Seconds(kBlinkSeconds);
    frame.color = kWhite;
    co_await Seconds(kBlinkSeconds);
  }
  SetShown(step, false);
  co_await NextFrame();
}

void Tutorial::Step_btn_01OnClick() {
  isStep_btnClick = true;
  onTapCell.Emit();
}

void Tutorial::Step_btn_02OnClick() {
  // A second entry of the digit would rub it out again.
  if (!std::exchange(isStep_btnClick, true)) onTapDigit.Emit();
}

void Tutorial::Step_btn_03OnClick() {
  Sound::PlayButton();
  Hide();
  onFinished.Emit();
}

}  // namespace dozen::Sudoku
