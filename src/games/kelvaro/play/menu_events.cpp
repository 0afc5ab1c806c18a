/*
 * Holds back undo presses that follow too quickly, and opens the pause panel together with an ad
 * request.
 */
#include "games/kelvaro/play/menu_events.h"

#include "engine/camera.h"
#include "engine/clock.h"
#include "services/ads.h"
#include "style/effects.h"

namespace dozen::Kelvaro {

void MenuEvents::BtnStepBack() {
  // The timer starts out full, so the first press passes at once. A refused press doesn't restart
  // the wait.
  if (timeSpace_ < kStepBackInterval) return;
  timeSpace_ = 0;
  OnBtnStepBack.Emit();
}

void MenuEvents::OnUpdate() { timeSpace_ += Time::Delta(); }

void PushGame::Paused() {
  if (IsVeryTallScreen()) PausePannel->SetPosition({});
  style::EaseIn(PausePannel->SetActive(true));
  AdPacing::Request("GamePauseKelvaro");
}

bool IsVeryTallScreen() { return Screen::Ratio() > 2.1f; }

}  // namespace dozen::Kelvaro
