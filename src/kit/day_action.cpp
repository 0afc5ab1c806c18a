/*
 * Lets a named action happen once per interval of days by storing the day it was last taken.
 */
#include "kit/day_action.h"

#include "engine/clock.h"
#include "engine/device.h"
#include "kit/options.h"

namespace dozen::kit {
namespace {

std::string DayKey(const std::string& actionName) { return "day_action_" + actionName; }

}  // namespace

bool DayAction::IsDue(const std::string& actionName, int dayInterval) {
  // Taken on day 100 with interval 1, it is refused on day 100 (100 <= 99 fails) and due on 101.
  return EncryptedPrefs().GetInt(DayKey(actionName), -1) <= Calendar::Today() - dayInterval;
}

bool DayAction::TakeIfDue(const std::string& actionName, int dayInterval) {
  if (!IsDue(actionName, dayInterval)) return false;
  EncryptedPrefs().SetInt(DayKey(actionName), Calendar::Today());
  return true;
}

void DayAction::OnStart() {
  if (Options().dayActionsAwaitPrivacy && !Prefs().HasKey(kPrivacySeenKey)) return;
  const auto fire = [this] {
    if (TakeIfDue(actionName, dayInterval)) onActionReached.Emit();
  };
  if (delay <= 0) return fire();
  // Checked now to avoid a pointless wait, and again in `fire`, since the action may be taken
  // meanwhile.
  if (IsDue(actionName, dayInterval)) After(delay, fire);
}

}  // namespace dozen::kit
