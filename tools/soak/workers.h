// Work in child processes, since one process runs one app at a time and a crash must not end the trial.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace dozen::soak {

/// Runs `work` in a new process, which fails if it throws; what it threw is printed after `label`.
pid_t Spawn(const std::string& label, const std::function<void()>& work);

/// Waits for a process, and says whether it succeeded.
bool Succeeds(pid_t process);

/// Runs `work(0)` to `work(count - 1)`, each in its own process and `jobs` at a time, and prints what each
/// printed once it has ended. Returns how many failed. A process whose work was done, but whose leak check
/// at exit failed of itself, with no report of the sanitizers, is run once more: that try counts. So `work`
/// begins with `StartAfresh` on whatever it writes.
int CountFailures(const std::string& label, int count, int jobs, const std::function<void(int)>& work);

/// Removes what an earlier try of the same work left in `folder`.
void StartAfresh(const std::string& folder);

/// Zeroed memory that the processes spawned afterwards share with this one. It lasts as long as they do.
void* SharedMemory(std::size_t bytes);

/// Prints a trial's last line, and returns whether nothing failed.
bool Report(const std::string& summary, int failures);

}  // namespace dozen::soak
