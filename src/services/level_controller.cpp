/*
 * Turns a world number or grid mode into a named `StoredInt` and reads or writes progress through
 * it. Getter and setter share one helper for each kind of progress, which picks both the key and
 * the store. Reading the largest grid first gathers its older per-level keys into the single key
 * that is read next.
 */
#include "services/level_controller.h"

#include <algorithm>
#include <string>

#include "engine/device.h"
#include "engine/stored_int.h"
#include "services/config.h"

namespace dozen::LevelController {
namespace {

const std::string kLargestGridKey = "ten_ten_level";
constexpr int kLowestOldKey = 2, kHighestOldKey = 51;

StoredInt UnlockedLevel(int world) {
  constexpr int kPastLastLevel = 61;
  return {"unlocked_level_world_" + std::to_string(world), 1, kPastLastLevel, StoredInt::Store::Encrypted};
}

std::string GridKey(int mode) {
  switch (mode) {
    case 5: return "five_five_level";
    case 6: return "six_six_level";
    case 7: return "seven_seven_level";
    case 8: return "eight_eight_level";
    case 9: return "nine_nine_level";
    default: return kLargestGridKey;
  }
}

bool IsEncrypted(int mode) {
  const std::string& channel = Config::SharedConfig().ChannelString;
  return mode == 9 && channel != "lenovo" && channel != "wifi";
}

StoredInt BestLevel(int mode) {
  constexpr int kPastLastLevel = 51;
  return {GridKey(mode), 1, kPastLastLevel,
          IsEncrypted(mode) ? StoredInt::Store::Encrypted : StoredInt::Store::Plain};
}

/// The largest grid once had a key for each level reached.
void MigrateOldKeys() {
  if (Prefs().HasKey("isRepair")) return;
  // Set before the search, so an install without old keys does not search again either.
  Prefs().SetInt("isRepair", 1);
  const auto oldKey = [](int level) { return kLargestGridKey + std::to_string(level); };
  // Searching downwards makes the first hit the highest: with keys 2 to 7 present, it stops at 7.
  int best = kHighestOldKey;
  while (best >= kLowestOldKey && !Prefs().HasKey(oldKey(best))) --best;
  if (best < kLowestOldKey) return;
  Prefs().SetInt(kLargestGridKey, best);
  for (int level = kLowestOldKey; level < best; ++level) Prefs().DeleteKey(oldKey(level));
}

}  // namespace

int GetCurrentLevel() { return EncryptedPrefs().GetInt("current_level", 1); }
int GetUnlockLevel(int world) { return UnlockedLevel(world).Get(1); }
void SetUnlockLevel(int world, int level) { UnlockedLevel(world).Set(level); }

int GetMaxLevel(int mode) {
  // Compares keys rather than modes, because every mode outside 5 to 9 shares this key.
  if (GridKey(mode) == kLargestGridKey) MigrateOldKeys();
  return BestLevel(mode).Get(1);
}

void SetMaxLevel(int mode, int level) {
  const StoredInt best = BestLevel(mode);
  // With 12 stored, passing 9 writes 12 again.
  best.Set(std::max(best.Get(0), level));
}

}  // namespace dozen::LevelController
