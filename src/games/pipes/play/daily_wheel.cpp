/*
 * Runs the daily prize wheel, from opening its popup to paying out. OnStart opens it by itself
 * when a spin is due, and OnSpinBtn draws the slot, pays at once and starts the Spin routine. The
 * animation thus only shows a result that is already settled. UpdateUI sets the buttons from
 * CanSpin, both on opening and after the spin.
 */
#include "games/pipes/play/daily_wheel.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/tween.h"
#include "games/pipes/play/home_scene.h"
#include "services/config.h"
#include "services/sound.h"

namespace dozen::Plumber {
namespace {

// Whole turns only lengthen the spin; the slot alone decides where the wheel stops.
constexpr float kFullTurns = 7 * 360;

}  // namespace

void DailyWheel::OnStart() {
  const GameManager& game = GameManager::Get();
  if (GameManager::CanSpin() && !game.openLevelSelection && !game.isOpenOnce)
    After(0.5f, [this] { ShowDailyWheel(); });
}

void DailyWheel::ShowDailyWheel() {
  if (popup->IsSeen()) return;
  // Keeps OnStart from opening the wheel by itself again.
  GameManager::Get().isOpenOnce = true;
  UpdateUI();
  popup->node().BringToFront();
  popup->Open();
}

void DailyWheel::UpdateUI() {
  const bool canSpin = GameManager::CanSpin();
  popup->closeOnEsc = true;
  closeBtn->SetInteractable(true);
  spinBtn->SetInteractable(canSpin);
  spinBtn->node().SetActive(canSpin);
  spinAginBtn->node().SetActive(!canSpin);
}

void DailyWheel::OnSpinBtn() {
  popup->closeOnEsc = false;
  closeBtn->SetInteractable(false);
  spinBtn->SetInteractable(false);

  // The day and its prize are stored together, so no way of leaving loses the one without the other.
  const int slot = Random::Below(rewardAmount.size());
  GameManager::SetLastSpin();
  Config::SharedConfig().AddCoins(rewardAmount[slot]);
  StartRoutine(Spin(slot));
}

Routine DailyWheel::Spin(int slot) {
  // Starting from 0 makes the target depend on the slot alone, not on where the last spin ended.
  const Tween turn = tween::RotateTo(spinWheel->SetRotation(0),
                                     static_cast<float>(kSlotDegrees * slot) + kFullTurns, spintime)
                         .SetEase(Ease::OutCubic);
  for (int passed = 0; turn.IsActive();) {
    // Counts the slots passed, rounded to the nearest, and ticks when the count changes. If
    // several go by within one frame, a single tick is heard.
    const int pegs = static_cast<int>(std::lround(spinWheel->Rotation() / kSlotDegrees));
    if (std::exchange(passed, pegs) != pegs) Sound::Play("Sounds/tick");
    co_await NextFrame();
  }

  // The coins were added in OnSpinBtn, but the home screen is refreshed only now that the wheel
  // stands still.
  HomeScene::instance()->UpdateUI();
  rewardText->SetNumber(rewardAmount[slot]);
  Sound::Play("Sounds/reward");
  co_await tween::ScaleTo(*rewards, 1, 1);

  rewardParticle->Emit(rewardAmount[slot]);
  tween::ScaleTo(*rewards, 0, 1).SetEase(Ease::InQuad).SetDelay(2);
  // Gives back the close button and the Esc key, which OnSpinBtn had blocked.
  UpdateUI();
}

}  // namespace dozen::Plumber
