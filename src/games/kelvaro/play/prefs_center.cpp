/*
 * Keeps each level's status as a word under a key of its own, for example "UnLocked" under
 * "LevelStatus7", and reads it back without regard to case, with Locked as the fallback.
 */
#include "games/kelvaro/play/prefs_center.h"

#include <algorithm>
#include <cctype>

#include "engine/device.h"
#include "platform/log.h"
#include "services/sound.h"

namespace dozen::Kelvaro {
namespace {

// Indexed by the LevelStatus value both when writing and when reading, so the order must stay that
// of the enum.
constexpr std::string_view kStatusNames[] = {"Passed", "UnLocked", "Locked"};

std::string StatusKey(int level) { return "LevelStatus" + std::to_string(level); }

// Takes an unsigned char because std::tolower is undefined for negative values, which a plain char
// can hold.
int Lowered(unsigned char letter) { return std::tolower(letter); }

}  // namespace

LevelStatus PrefsCenter::GetLevelStatus(int level) {
  const std::string key = StatusKey(level);
  if (!Prefs().HasKey(key)) return LevelStatus::Locked;
  const std::string stored = Prefs().GetString(key, "not a text");
  for (int status = 0; status < std::ssize(kStatusNames); ++status) {
    if (std::ranges::equal(stored, kStatusNames[status], {}, Lowered, Lowered))
      return static_cast<LevelStatus>(status);
  }
  if (!stored.empty()) Log::Warning("the saved value {} is damaged and reads as locked", key);
  return LevelStatus::Locked;
}

void PrefsCenter::SetLevelStatus(int level, LevelStatus status) {
  Prefs().SetString(StatusKey(level), kStatusNames[static_cast<int>(status)]);
}

bool PrefsCenter::IsSoundOn() { return Prefs().GetInt("sound_enabled") == 1; }

void PrefsCenter::SetSoundOn(bool on) { Sound::SetEnabled(on); }

}  // namespace dozen::Kelvaro
