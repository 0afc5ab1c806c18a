// Whole files, and the folder that holds the player's progress.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dozen::platform {

/// None when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// The whole of a regular file of at most `limit` bytes; opening it never waits, as on a pipe. Throws
/// `std::runtime_error` saying why it cannot be read: missing, not a regular file, too large or unreadable.
std::string ReadRegularFile(const std::string& path, std::size_t limit);

enum class FileAccess { Usual, OwnerOnly };

/// Writes to a temporary name, syncs and renames, making folders as needed. False when that failed.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         FileAccess access = FileAccess::Usual);

/// A file name that stands for `text` alone, whatever that holds: its digest in hexadecimal.
std::string DigestName(std::string_view text);

/// Renames a damaged file to an unused name beside it, and logs that. Does nothing when there is no such
/// file.
void MoveAside(const std::string& path);

bool FileExists(const std::string& path);

/// Makes the folder and its parents where they are missing. False when that failed.
bool MakeFolders(const std::string& path);

/// Waits until what was written to a file or folder is on the disk.
void SyncToDisk(const std::string& path);

/// The persistent data folder, held by this process alone. Names are relative to it.
class DataFolder {
 public:
  /// Creates and locks the folder. Throws `std::runtime_error` when another copy of the game holds it.
  explicit DataFolder(std::string path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;

  /// Replaces the file atomically. On failure it logs, returns false and keeps the bytes, which `Read` then
  /// returns and `RetryWrites` stores later.
  bool Write(std::string_view name, std::string bytes);
  void Remove(std::string_view name);
  void MoveAside(std::string_view name);

  /// Tries the failed writes again; the engine calls it every few seconds and the destructor once more.
  void RetryWrites();
  /// Whether some file's latest bytes are in memory alone.
  bool Failing() const { return !unwritten_.empty(); }

 private:
  std::string path_;
  int lock_ = -1;
  std::map<std::string, std::string, std::less<>> unwritten_;
};

}  // namespace dozen::platform
