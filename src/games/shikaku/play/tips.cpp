/*
 * Keeps the count of tips and the stamp from which the next one is timed. Store writes both to
 * GameData and to the preferences together, so that the two copies agree. Load has to come before
 * Use or Refill, which read only the copy in GameData.
 */
#include "games/shikaku/play/tips.h"

#include <algorithm>
#include <charconv>

#include "engine/clock.h"
#include "engine/device.h"
#include "engine/stored_int.h"
#include "games/shikaku/play/game_data.h"
#include "platform/log.h"

namespace dozen::shikaku {
namespace {

constexpr const char* kCountKey = "tipRemain";
constexpr const char* kStampKey = "tipStart";
constexpr int kFirstTips = 3;
constexpr int kRefillSeconds = 300;
constexpr std::int64_t kNoStamp = 0;

/// Whole seconds from 0001-01-01 to fifty days before the local time.
std::int64_t StampNow() {
  // The shift of fifty days is in every stamp alike, so it cancels out when Refill subtracts.
  // Changing it would move the stamps already saved against the clock.
  constexpr std::int64_t kDaysBefore1970 = 719162, kDaysBehind = 50;
  return static_cast<std::int64_t>(Calendar::Now()) +
         (kDaysBefore1970 - kDaysBehind) * Calendar::kSecondsPerDay;
}

void Store(int count, std::int64_t stamp) {
  GameData& data = GameData::getInstance();
  data.tipRemain = count;
  data.tickStartTime = stamp;
  Prefs().SetInt(kCountKey, count);
  // Kept as text because a stamp runs to tens of billions of seconds, too many for a 32-bit
  // integer.
  Prefs().SetString(kStampKey, std::to_string(stamp));
}

std::int64_t ReadStamp() {
  if (!Prefs().HasKey(kStampKey)) return kNoStamp;
  const std::string text = Prefs().GetString(kStampKey);
  std::int64_t stamp = kNoStamp;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // The whole text must be a number: "12x" parses as 12 but stops before the end, and is rejected.
  if (error == std::errc{} && end == text.data() + text.size() && stamp >= 0) return stamp;
  Log::Warning("the saved value {} is damaged and is ignored", kStampKey);
  return kNoStamp;
}

}  // namespace

void Tips::Load() {
  GameData& data = GameData::getInstance();
  data.tipRemain = StoredInt{kCountKey}.Get(kFirstTips);
  data.tickStartTime = ReadStamp();
}

bool Tips::Use() {
  const GameData& data = GameData::getInstance();
  if (data.tipRemain == 0) return false;
  // An older stamp is kept. With tips used at 0, 100 and 200 seconds, the next is due at 300, only
  // 100 after the last.
  Store(data.tipRemain - 1, data.tickStartTime == kNoStamp ? StampNow() : data.tickStartTime);
  return true;
}

std::int64_t Tips::Refill() {
  // A stamp 100 seconds old leaves 200. With kNoStamp the result is far below zero, so the tip is
  // given at once.
  const std::int64_t remaining = GameData::getInstance().tickStartTime - StampNow() + kRefillSeconds;
  // Sets the count to 1 and does not add to it, so the caller must have none left.
  if (remaining <= 0) Store(1, kNoStamp);
  return std::max<std::int64_t>(remaining, 0);
}

}  // namespace dozen::shikaku
