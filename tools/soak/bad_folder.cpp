/*
 * Plays every game while its data folder cannot be written, once with file growth barred and once
 * without write permission. A healthy session first leaves a value behind; under the trouble that
 * value must still be readable, the games must be playable and a warning must be logged. A value
 * set during the trouble must reach the disk once it is over.
 */
#include <fmt/core.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "tools/soak/session.h"
#include "tools/soak/trials.h"
#include "tools/soak/workers.h"

namespace dozen::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kInputsInEachGame = 30;

/// No file of this process can grow, as on a full disk.
void FillTheDisk(bool full) {
  // By default this signal ends the process; ignored, it lets the write fail with an error that
  // the game can handle.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit moves, as a process without privileges may raise it again up to the hard
  // one.
  limit.rlim_cur = full ? 0 : limit.rlim_max;
  setrlimit(RLIMIT_FSIZE, &limit);
}

void SetWritable(const std::string& folder, bool writable) {
  const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    fs::permissions(entry, fs::perms::owner_write, change);
  fs::permissions(folder, fs::perms::owner_write, change);
}

/// Makes root heed permissions as everybody else does.
void DropPrivileges() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  syscall(SYS_capset, &header, none);
}

void PlayEveryGame(const Options& options, bool full) {
  const std::string folder = fmt::format("{}/{}", options.scratch, full ? "full" : "read-only");
  StartAfresh(folder);
  DriverOptions driver = OptionsFor(Entrances().front(), options.seed, folder);
  driver.preferences.emplace_back("earlier_progress", 12);
  Session(driver).Restart();

  DropPrivileges();
  const auto setTrouble = [&](bool on) { full ? FillTheDisk(on) : SetWritable(folder, !on); };
  setTrouble(true);
  try {
    // With nothing preset, the 12 has to come from what the first session left in the folder.
    driver.preferences.clear();
    Session session(driver);
    if (Prefs().GetInt("earlier_progress") != 12) throw std::runtime_error("earlier progress cannot be read");
    for (const bench::Scene& entrance : Entrances()) {
      session.Enter(entrance);
      session.Play(kInputsInEachGame);
      session.ReturnToHub();
    }
    const auto tellsOfIt = [](const std::string& line) { return line.starts_with("Cannot"); };
    if (std::ranges::none_of(session.Warnings(), tellsOfIt))
      throw std::runtime_error("the trouble was not logged");
    Prefs().SetInt("later_progress", 13);
    // Lifted while the session still lives, so that it can store the 13 before the block ends; the
    // check below reads the folder afresh.
    setTrouble(false);
  } catch (const std::exception&) {
    setTrouble(false);  // The report itself may go to a file.
    throw;
  }
  if (platform::PreferenceStore(folder).GetInt("later_progress") != 13)
    throw std::runtime_error("the write was not tried again");
}

}  // namespace

bool BadFolder(const Options& options) {
  const int failures =
      CountFailures("bad folder", 2, options.jobs, [&](int index) { PlayEveryGame(options, index == 0); });
  return Report("a full and a read-only data folder", failures);
}

}  // namespace dozen::soak
