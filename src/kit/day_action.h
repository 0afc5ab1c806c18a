// Something that happens at most once in so many days.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/signal.h"

namespace dozen::kit {

/// Set once the hub's privacy notice has been closed.
inline constexpr const char* kPrivacySeenKey = "showPrivacy";
/// The action that opens the daily gift, wherever the player meets it first.
inline constexpr const char* kDailyGiftAction = "daily_gif";

/// Fires as it starts, if it is due.
class DayAction : public Component {
 public:
  explicit DayAction(std::string actionName = "") : actionName(std::move(actionName)) {}

  std::string actionName;
  int dayInterval = 1;
  /// Seconds after its start at which it fires. The day is taken only as it fires, in the same frame as what
  /// `onActionReached` gives, so that a kill meanwhile leaves it due.
  float delay = 0;
  Signal<> onActionReached;

  static bool IsDue(const std::string& actionName, int dayInterval = 1);
  /// `IsDue`, which also records today as the action's day when it is.
  static bool TakeIfDue(const std::string& actionName, int dayInterval = 1);

 protected:
  void OnStart() override;
};

}  // namespace dozen::kit
