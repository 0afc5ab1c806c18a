/*
 * Sends the player to the store page and records the game as rated; the delayed prompt checks that
 * record first and does not open once it is set.
 */
#include "games/ballpath/play/rating.h"

#include "engine/device.h"
#include "games/ballpath/play/content.h"
#include "kit/dialog_controller.h"
#include "kit/game_master.h"
#include "kit/timer.h"
#include "kit/utils.h"
#include "platform/system.h"

namespace dozen::Wendary {

void CUtils::RateGame() {
  const kit::JobWorker* worker = kit::JobWorker::instance();
  // The worker may not exist and its callback may be unset, so both are checked.
  if (worker && worker->onLink2Store) worker->onLink2Store();

  const Device& device = Device::Current();
  const std::string& store = device.settings.storeDetailsUrl;
  if (!store.empty()) device.system.OpenUrl(store + ConfigController::instance()->config.androidPackageID);
  kit::CUtils::SetRateGame();
}

void ShowRateDialog::Show() {
  constexpr float kDelay = 0.3f;
  if (kit::CUtils::IsGameRated()) return;
  kit::Timer::Schedule(*this, kDelay, [] { kit::DialogController::ShowDialog(DialogType::RateGame); });
}

}  // namespace dozen::Wendary
