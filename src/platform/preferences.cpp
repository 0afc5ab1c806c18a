/*
 * Answers reads from a map in memory that is loaded once, and collects the keys that were altered
 * until `Commit` writes them out. `changed` holds names alone: whether a key is stored or deleted
 * is decided at the write, by whether `values` still has it. `Save` merely asks for the data to be
 * forced to the disk, which `Commit` does once nothing is left to write. After a failed write,
 * `retryAt` spaces out the attempts.
 */
#include "platform/preferences.h"

#include <chrono>
#include <optional>
#include <utility>

#include "platform/log.h"
#include "platform/preference_file.h"

namespace dozen::platform {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRetryPause = std::chrono::seconds(2);
PreferenceStore::Watcher writeWatcher;

}  // namespace

struct PreferenceStore::State {
  explicit State(const std::string& dataDir) : file(dataDir), values(file.Load()) {}

  template <class T>
  const T* Find(std::string_view key) const {
    const auto entry = values.find(key);
    // A value of another type counts as missing: after `SetFloat("volume", 0.5f)`,
    // `GetInt("volume", 3)` gives 3, although `HasKey` is true.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  // Must be declared before `values`, which is initialised by loading from it.
  PreferenceFile file;
  PreferenceFile::Values values;
  PreferenceFile::Keys changed;
  bool saveAsked = false;
  std::optional<Clock::time_point> retryAt;  ///< Set while writes are failing.
};

PreferenceStore::PreferenceStore(const std::string& dataDir) : state_(std::make_unique<State>(dataDir)) {}

PreferenceStore::~PreferenceStore() {
  // Also ends any retry pause, so that the `Commit` below makes one last attempt.
  Save();
  Commit();
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const int* value = state_->Find<int>(key);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const float* value = state_->Find<float>(key);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = state_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const { return state_->values.contains(key); }

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  const auto entry = state_->values.find(key);
  // An equal value causes no write. The type counts as well, so replacing the integer 1 by the
  // float 1 is a change.
  if (entry != state_->values.end() && entry->second == value) return;
  state_->changed.emplace(key);
  state_->values.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto entry = state_->values.find(key);
  if (entry == state_->values.end()) return;
  // Noted before the erase, since `key` may be a view of the entry's own string.
  state_->changed.emplace(key);
  state_->values.erase(entry);
}

void PreferenceStore::DeleteAll() {
  for (const auto& entry : state_->values) state_->changed.insert(entry.first);
  state_->values.clear();
}

void PreferenceStore::Save() {
  state_->saveAsked = true;
  // Moves the next attempt to now but leaves it set, so the store still counts as failing until a
  // write succeeds.
  if (state_->retryAt) state_->retryAt = Clock::now();
}

// One watcher serves all stores; it is called before every attempt to write, retries included.
void PreferenceStore::WatchWrites(Watcher watcher) { writeWatcher = std::move(watcher); }

void PreferenceStore::Commit() {
  State& state = *state_;
  if (!state.changed.empty()) {
    if (state.retryAt && Clock::now() < *state.retryAt) return;
    if (writeWatcher) writeWatcher(state.values);
    if (!state.file.Write(state.values, state.changed)) {
      // Warns at the first failure of a series. If that is at 10 s, the next attempt comes at 12 s
      // or later, unless `Save` brings it forward; `changed` is kept, so it covers newer changes
      // too.
      if (!state.retryAt)
        Log::Warning("Cannot store the preferences: {}; will try again", state.file.Failure());
      state.retryAt = Clock::now() + kRetryPause;
      return;
    }
    state.changed.clear();
    if (std::exchange(state.retryAt, std::nullopt)) Log::Info("The preferences are stored again");
  }
  // The early returns above leave `saveAsked` set, so a save asked for during a failure is
  // honoured after the write that succeeds.
  if (std::exchange(state.saveAsked, false)) state.file.Sync();
}

bool PreferenceStore::Failing() const { return state_->retryAt.has_value(); }

const std::map<std::string, PreferenceValue, std::less<>>& PreferenceStore::All() const {
  return state_->values;
}

}  // namespace dozen::platform
