// The SQLite database behind the preference store.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/preferences.h"

struct sqlite3;

namespace dozen::platform {

class PreferenceFile {
 public:
  using Values = std::map<std::string, PreferenceValue, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  explicit PreferenceFile(const std::string& dataDir);

  /// Everything stored. A database that cannot be read is moved aside, and nothing is stored then.
  Values Load();

  /// Makes the `changed` keys agree with `values`, all or none. False when that failed; `Failure` says why.
  bool Write(const Values& values, const Keys& changed);
  const std::string& Failure() const { return failure_; }

  /// Waits until what was written is on the disk.
  void Sync();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  // These return SQLite's result codes.
  int Connect(const std::string& options, const char* setUp);
  int ReadAll(Values& values);
  int WriteKeys(const Values& values, const Keys& keys);

  void MoveAside();

  std::string dataDir_;
  std::string path_;
  std::string failure_;
  std::unique_ptr<sqlite3, Closer> database_;
  bool rewriteAll_ = false;
  bool unsynced_ = false;
};

}  // namespace dozen::platform
