/*
 * Reads and writes whole files through POSIX calls, and builds on them a locked data folder that
 * outlasts failed writes. Writes go to a temporary name, which then replaces the real one, so a
 * reader meets either the old bytes or the new. When a write in the data folder fails, its bytes
 * stay in a map that lookups consult before the disk, until a retry stores them or a later call
 * replaces or drops them. Failures travel through `errno`, so helpers keep it intact for the
 * caller that logs it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/log.h"

namespace dozen::platform {
namespace {

// `write` may take part of the bytes: of 10 it may store 4, and the next turn sends the other 6.
// An interrupted call neither fails nor moves ahead, so it is simply made again.
bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

// An empty file gives an empty string, not none. When a read fails midway, the part already read
// is thrown away.
std::optional<std::string> ReadFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char block[1 << 14];
  ssize_t count = 0;
  do {
    count = read(file, block, sizeof block);
    if (count > 0) bytes.append(block, count);
  } while (count > 0 || (count < 0 && errno == EINTR));
  close(file);
  if (count < 0) return std::nullopt;
  return bytes;
}

std::string ReadRegularFile(const std::string& path, std::size_t limit) {
  // `O_NONBLOCK` keeps the opening of a pipe without a writer from hanging, and `O_NOCTTY` keeps a
  // terminal from becoming the process's own. The kind and size are then checked on the open
  // descriptor, so they belong to the very file that is read.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) throw std::runtime_error(fmt::format("cannot be opened: {}", std::strerror(errno)));
  // Closes the file on the return and on each throw below.
  struct FileCloser {
    int file;
    ~FileCloser() { close(file); }
  } closer{file};
  struct stat status {};
  if (fstat(file, &status) != 0)
    throw std::runtime_error(fmt::format("cannot be read: {}", std::strerror(errno)));
  if (!S_ISREG(status.st_mode)) throw std::runtime_error("is not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > limit)
    throw std::runtime_error(fmt::format("is larger than {} bytes", limit));

  // A file that grows while it is read is cut off at the limit, and then refused all the same.
  std::string bytes;
  char block[1 << 14];
  // A file of exactly `limit` bytes passes. At most one block beyond the limit is held before the
  // refusal.
  for (;;) {
    const ssize_t count = read(file, block, sizeof block);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error(fmt::format("cannot be read: {}", std::strerror(errno)));
    if (count == 0) return bytes;
    bytes.append(block, count);
    if (bytes.size() > limit) throw std::runtime_error(fmt::format("is larger than {} bytes", limit));
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, FileAccess access) {
  // The leading "." keeps the parent from being empty: "a.txt" becomes "./a.txt", whose parent is
  // ".". An absolute path replaces the "." altogether.
  const std::string folder = (std::filesystem::path(".") / path).parent_path();
  if (!MakeFolders(folder)) return false;

  const std::string temporary = path + ".tmp";
  // `O_EXCL` refuses a name that exists, so a leftover from an interrupted write must go first.
  // The file is then new and gets the access mode asked for.
  unlink(temporary.c_str());
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        access == FileAccess::OwnerOnly ? 0600 : 0666);
  if (file < 0) return false;
  // The bytes must reach the disk before the rename; otherwise a power cut could leave the real
  // name on an incomplete file.
  const bool written = WriteAll(file, bytes) && fsync(file) == 0;
  // `close` stands first so that it runs even when writing failed.
  if (close(file) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0) {
    // `unlink` may change `errno`, which callers still need for their message.
    const int reason = errno;
    unlink(temporary.c_str());
    errno = reason;
    return false;
  }
  // The rename is an entry in the folder, so the folder needs its own sync to make it last.
  SyncToDisk(folder);
  return true;
}

std::string DigestName(std::string_view text) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  char hex[2 * sizeof digest + 1];
  return sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
}

void MoveAside(const std::string& path) {
  if (!FileExists(path)) return;
  std::string aside = path + ".damaged";
  // Renaming onto an existing name would replace it, so earlier damaged copies are stepped over:
  // "x.damaged", "x.damaged-2", "x.damaged-3".
  for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);
  if (rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("{} cannot be read; it was moved aside to {}", path, aside);
  } else {
    Log::Warning("{} cannot be read, nor moved aside: {}", path, std::strerror(errno));
  }
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Lets callers report this failure through `errno`, as with the plain system calls.
  if (error) errno = error.value();
  return !error;
}

void SyncToDisk(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return;
  fsync(file);
  close(file);
}

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
  // The folder itself carries the lock, which therefore works on a full or read-only disk too.
  if (MakeFolders(path_)) lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // An unopened folder is only logged, and the object goes on without a lock; a lock held
  // elsewhere is what stops the launch.
  if (lock_ < 0) {
    Log::Warning("Cannot open the data folder {}: {}", path_, std::strerror(errno));
  } else if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run for a constructor that throws, so the descriptor is closed here.
    close(lock_);
    throw std::runtime_error(
        fmt::format("Another copy of Dozen is already running on the data folder {}", path_));
  }
}

DataFolder::~DataFolder() {
  // The last attempt comes while the lock is still held; closing the descriptor gives it up.
  RetryWrites();
  if (lock_ >= 0) close(lock_);
}

std::string DataFolder::PathOf(std::string_view name) const { return fmt::format("{}/{}", path_, name); }

bool DataFolder::Exists(std::string_view name) const {
  return unwritten_.contains(name) || FileExists(PathOf(name));
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
  // Kept bytes are newer than what the disk holds, so they win.
  if (const auto kept = unwritten_.find(name); kept != unwritten_.end()) return kept->second;
  return ReadFile(PathOf(name));
}

bool DataFolder::Write(std::string_view name, std::string bytes) {
  const std::string path = PathOf(name);
  if (WriteFileAtomically(path, bytes)) {
    // Older kept bytes must go, or the next retry would put them over the newer file.
    unwritten_.erase(std::string(name));
    return true;
  }
  // Logs the first failure alone, not each repeat while the file is still waiting. The test must
  // come before the bytes are stored below.
  if (!unwritten_.contains(name))
    Log::Warning("Cannot write {}: {}; will try again", path, std::strerror(errno));
  unwritten_[std::string(name)] = std::move(bytes);
  return false;
}

void DataFolder::Remove(std::string_view name) {
  // Without this, a later retry would bring the removed file back.
  unwritten_.erase(std::string(name));
  const std::string path = PathOf(name);
  if (FileExists(path) && unlink(path.c_str()) != 0)
    Log::Warning("Cannot remove {}: {}", path, std::strerror(errno));
}

void DataFolder::MoveAside(std::string_view name) {
  unwritten_.erase(std::string(name));
  platform::MoveAside(PathOf(name));
}

void DataFolder::RetryWrites() {
  // Entries that are stored leave the map; those that fail again stay, without another log line.
  std::erase_if(unwritten_,
                [this](const auto& file) { return WriteFileAtomically(PathOf(file.first), file.second); });
}

}  // namespace dozen::platform
