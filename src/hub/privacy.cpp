/*
 * Handles the notice's buttons: two go straight to the host, the third records consent to close
 * and hides the panel.
 */
#include "hub/privacy.h"

#include "engine/device.h"
#include "kit/day_action.h"
#include "kit/dialog_controller.h"
#include "kit/options.h"
#include "platform/host.h"

namespace dozen::hub {

void Privacy::OnPrivacyBtnClick() { Device::Current().host.GoPrivacy(1); }
void Privacy::GoMoreGame() { Device::Current().host.GoMoreGame(1); }

void Privacy::OnRivacyHide() {
  // Day actions may be held back until this key exists.
  Prefs().SetInt(kit::kPrivacySeenKey, 1);
  // Marks the gift as taken before it opens, so closing again too soon only hides the panel.
  if (kit::DayAction::TakeIfDue(kit::kDailyGiftAction))
    kit::DialogController::ShowDialog(kit::DialogType::DailyGift);
  node().SetActive(false);
}

}  // namespace dozen::hub
