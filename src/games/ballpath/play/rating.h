// Sending the player to the app's page in the store.
#pragma once

#include <string>

#include "engine/statics.h"
#include "kit/stock_dialogs.h"

namespace dozen::Wendary {

struct GameConfig {
  std::string androidPackageID;
};

class ConfigController : public Component, public Singleton<ConfigController> {
 public:
  GameConfig config;

 protected:
  void OnCreate() override { BecomeInstance(); }
};

namespace CUtils {
/// Opens the store's page, where the settings name a store, and remembers that the game was rated.
void RateGame();
}  // namespace CUtils

/// Yes rates the game.
class RateDialog : public kit::YesNoDialog {
 public:
  RateDialog() { onYesClick = CUtils::RateGame; }
};

class ShowRateDialog : public Component {
 public:
  /// Opens the `RateDialog` in a moment, unless the game has been rated.
  void Show();
};

}  // namespace dozen::Wendary
