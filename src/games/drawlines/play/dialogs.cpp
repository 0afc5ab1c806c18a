/*
 * Drives the overlay and the dialogs through their animators, whose flags and triggers do the
 * showing and hiding. The result dialog adds a routine that waits, opens the dialog and then
 * awards the stars one at a time.
 */
#include "games/drawlines/play/dialogs.h"

#include <fmt/core.h>

#include "games/drawlines/play/small_components.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::DrawLines {

void BlackArea::Show(float delay) {
  node().Get<Animator>().SetBool("Running", true);
  // A fade left from an earlier call would go on changing the alpha alongside the new one.
  tween::KillAll(node());
  if (delay > 0) node().SetAlpha(0);
  tween::FadeTo(node(), 1, 0.2f).SetDelay(delay).InRealTime();
}

void ConfirmDialog::Show() {
  blackArea->Show();
  node().Get<Animator>().SetTrigger("On");
}

void ConfirmDialog::Hide() {
  blackArea->Hide();
  node().Get<Animator>().SetTrigger("Off");
}

void AwesomeDialog::Show(StarsNumber earned, int seconds) {
  stars->Show(0);
  timeText->text = Tr(fmt::format("用时 {} 秒", seconds), fmt::format("Solved in {} s", seconds));
  StartRoutine(Celebrate(static_cast<int>(earned)));
}

void AwesomeDialog::Hide() {
  // A routine still in its lead-in would otherwise set "Running" again after the dialog was
  // hidden.
  StopAllRoutines();
  node().Get<Animator>().SetBool("Running", false);
}

Routine AwesomeDialog::Celebrate(int starCount) {
  co_await RealSeconds(kLeadInSeconds);
  node().Get<Animator>().SetBool("Running", true);
  Sound::Play("Sounds/solved");
  style::Confetti();
  for (int star = 0; star < starCount; ++star) {
    co_await RealSeconds(0.28f);
    stars->Award(star);
    stars->Star(star).Parent()->Get<StarsEffect>().CreateStarsEffect();
    // Stars count from 0 but their sounds from 1, so star 0 plays "Sounds/star1".
    Sound::Play(fmt::format("Sounds/star{}", star + 1));
  }
}

}  // namespace dozen::DrawLines
