#include "tools/soak/workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace dozen::soak {

pid_t Spawn(const std::string& label, const std::function<void()>& work) {
  std::fflush(nullptr);
  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("no process can be started");
  if (process > 0) return process;

  int code = EXIT_SUCCESS;
  try {
    work();
  } catch (const std::exception& failure) {
    fmt::print("{}: {}\n", label, failure.what());
    code = EXIT_FAILURE;
  }
  std::exit(code);  // Not _exit: the leak checker runs on the way out.
}

bool Succeeds(pid_t process) {
  int status = 0;
  return waitpid(process, &status, 0) == process && status == 0;
}

int CountFailures(const std::string& label, int count, int jobs, const std::function<void(int)>& work) {
  std::map<pid_t, int> running;
  int failures = 0;
  for (int next = 0; next < count || !running.empty();) {
    if (next < count && std::ssize(running) < jobs) {
      running[Spawn(fmt::format("{} {}", label, next), [&] { work(next); })] = next;
      ++next;
      continue;
    }
    int status = 0;
    const int index = running.extract(wait(&status)).mapped();
    if (WIFSIGNALED(status)) fmt::print("{} {}: ended by signal {}\n", label, index, WTERMSIG(status));
    failures += status == 0 ? 0 : 1;
  }
  return failures;
}

void* SharedMemory(std::size_t bytes) {
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no shared memory is to be had");
  return memory;
}

bool Report(const std::string& summary, int failures) {
  fmt::print("{}: {}\n", summary, failures == 0 ? "all well" : fmt::format("{} FAILED", failures));
  return failures == 0;
}

}  // namespace dozen::soak
