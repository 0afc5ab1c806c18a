// The preference store: string keys to integers, floats and strings, plain or encrypted.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace dozen::platform {

using PreferenceValue = std::variant<int, float, std::string>;

/// Read from memory, written to disk by `Commit`. A value of another type than the one asked for reads as
/// missing.
class PreferenceStore {
 public:
  /// Opens or creates the store in `dataDir`. One that cannot be read is moved aside. Never throws: in a
  /// folder that cannot be written the values live in memory, and `Commit` keeps trying.
  explicit PreferenceStore(const std::string& dataDir);
  /// Saves.
  ~PreferenceStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Asks the next `Commit` to sync to the disk as well, and not to wait out the pause after a failure.
  void Save();

  /// Writes the keys changed since the last time in one transaction; the engine calls it as each frame ends.
  /// A failure is logged and the write tried again later.
  void Commit();
  /// Whether the last write failed, so that the changes since then live in memory alone.
  bool Failing() const;
  /// Has `watcher` called with every value as each write of changed keys begins, or no longer when it is
  /// empty. For tools that follow what reaches the disk.
  using Watcher = std::function<void(const std::map<std::string, PreferenceValue, std::less<>>&)>;
  static void WatchWrites(Watcher watcher);

  /// Stores a value of any type.
  void Set(std::string_view key, PreferenceValue value);
  const std::map<std::string, PreferenceValue, std::less<>>& All() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The same keys as the plain store. Integers, longs, floats and strings are kept as cipher text, booleans as
/// the plain integers 0 and 1, doubles as plain text. A value that fails to decrypt reads as missing; one
/// that the plain store wrote with the right type reads as it is.
class EncryptedStore {
 public:
  /// The key is random for each installation and kept in `dataDir`, readable by the owner alone. For as
  /// long as it cannot be stored there, values are written plain: they could not be read again otherwise.
  EncryptedStore(PreferenceStore& plain, const std::string& dataDir);
  ~EncryptedStore();

  /// Off at first: values are then written plain. Reading understands both forms either way.
  void SetEncryption(bool enabled);

  int GetInt(std::string_view key, int fallback = 0) const;
  std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetLong(std::string_view key, std::int64_t value);
  void SetFloat(std::string_view key, float value);
  void SetDouble(std::string_view key, double value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();
  void Save();

  /// Every entry of the plain store, with cipher text decrypted where it can be. For tools and tests.
  std::map<std::string, PreferenceValue> AllDecrypted() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dozen::platform
