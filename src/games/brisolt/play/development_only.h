// Shortcuts for trying the game out. No scene that ships carries it.
#pragma once

#include "engine/component.h"
#include "engine/device.h"
#include "kit/currency.h"
#include "services/level_controller.h"

namespace dozen::Brisolt {

class DevelopmentOnly : public Component {
 public:
  bool setRuby = false;
  int ruby = 0;
  bool setUnlockLevel = false;
  int unlockLevel = 1, unlockWorld = 1;
  bool clearAllPrefs = false;

 protected:
  void OnStart() override {
    if (setRuby) kit::CurrencyController::SetBalance(ruby);
    if (setUnlockLevel) LevelController::SetUnlockLevel(unlockWorld, unlockLevel);
    if (!clearAllPrefs) return;
    Prefs().DeleteAll();
    Prefs().Save();
  }
};

}  // namespace dozen::Brisolt
