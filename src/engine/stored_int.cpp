/*
 * Reads and writes integer preferences in the plain or the encrypted store, and answers with the
 * fallback when a value is missing or out of range.
 */
#include "engine/stored_int.h"

#include <set>

#include "engine/device.h"
#include "engine/statics.h"
#include "platform/log.h"

namespace dozen {
namespace {

/// Some values are read every frame, but each is reported once.
struct Reported {
  std::set<std::string> keys;
};

}  // namespace

int StoredInt::Get(int fallback) const {
  if (!Prefs().HasKey(key)) return fallback;
  // Serves as the answer for a value that is not an integer; it fails the range check as long as
  // `lowest` is above it.
  constexpr int kUnreadable = std::numeric_limits<int>::min();
  const int value =
      store == Store::Plain ? Prefs().GetInt(key, kUnreadable) : EncryptedPrefs().GetInt(key, kUnreadable);
  if (value >= lowest && value <= highest) return value;
  if (Static<Reported>().keys.insert(key).second)
    Log::Warning("the saved value {} is damaged and is ignored", key);
  return fallback;
}

void StoredInt::Set(int value) const {
  store == Store::Plain ? Prefs().SetInt(key, value) : EncryptedPrefs().SetInt(key, value);
}

void StoredInt::RaiseTo(int value) const {
  // With nothing stored and `lowest` 0, RaiseTo(5) stores 5, but RaiseTo(0) stores nothing.
  if (value > Get(lowest)) Set(value);
}

void StoredInt::LowerTo(int value) const {
  if (value < Get(highest)) Set(value);
}

}  // namespace dozen
