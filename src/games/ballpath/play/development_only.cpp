/*
 * Applies the chosen short cuts once, in OnStart, by overwriting the stored balance and progress.
 */
#include "games/ballpath/play/development_only.h"

#include "engine/device.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/rules/const.h"
#include "kit/currency.h"

namespace dozen::Wendary {

void DevelopmentOnly::OnStart() {
  if (setBalance) kit::CurrencyController::SetBalance(ruby);
  if (unlockAllLevels) {
    for (const LevelMode mode : kModes) {
      for (int world = 0; world < Const::NUMWORLD; ++world) {
        Prefs::UnlockWorld(mode, world);
        // One past the last level's index, the same value that winning a world's last level
        // stores.
        Prefs::SetUnlockedLevel(mode, world, Const::NUMLEVEL);
      }
    }
  }
  if (clearAllPrefs) {
    dozen::Prefs().DeleteAll();
    dozen::Prefs().Save();
  }
}

}  // namespace dozen::Wendary
