#include "tools/soak/workers.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>

namespace dozen::soak {
namespace {

/// What only a fault of the program itself makes the sanitizers print.
constexpr std::string_view kReports[] = {"ERROR: AddressSanitizer",
                                         "ERROR: LeakSanitizer: detected memory leaks",
                                         "runtime error:", "UndefinedBehaviorSanitizer"};
/// What LeakSanitizer prints when it cannot look at the process at all, as when the thread with which it
/// stops the process crashes.
constexpr std::string_view kLeakCheckerFailed = "LeakSanitizer has encountered a fatal error";

/// Takes what a process writes to one of its streams.
class Catcher {
 public:
  Catcher() {
    if (file_ < 0) throw std::runtime_error("no output can be caught");
  }
  ~Catcher() { close(file_); }
  Catcher(const Catcher&) = delete;
  Catcher& operator=(const Catcher&) = delete;

  /// In the child.
  void Catch(int stream) const { dup2(file_, stream); }

  std::string Text() const {
    std::string text(lseek(file_, 0, SEEK_END), '\0');
    if (pread(file_, text.data(), text.size(), 0) < 0) text.clear();
    return text;
  }

 private:
  int file_ = memfd_create("output", MFD_CLOEXEC);
};

struct Worker {
  int index;
  bool isSecondTry;
  std::unique_ptr<Catcher> output = std::make_unique<Catcher>();
  std::unique_ptr<Catcher> errors = std::make_unique<Catcher>();
};

/// The work was done, and then the leak checker failed of itself on the way out.
bool LeakCheckerFailedAfterWork(int status, bool workDone, const std::string& errors) {
  const auto has = [&](std::string_view text) { return errors.find(text) != std::string::npos; };
  return workDone && WIFEXITED(status) && has(kLeakCheckerFailed) && std::ranges::none_of(kReports, has);
}

}  // namespace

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
  // The leak checker runs on the way out, and may end the process before the streams are flushed.
  std::fflush(nullptr);
  std::exit(code);
}

bool Succeeds(pid_t process) {
  int status = 0;
  return waitpid(process, &status, 0) == process && status == 0;
}

int CountFailures(const std::string& label, int count, int jobs, const std::function<void(int)>& work) {
  auto* done = static_cast<bool*>(SharedMemory(std::max(count, 1)));
  std::deque<Worker> waiting;
  for (int index = 0; index < count; ++index) waiting.push_back({index, false});
  std::map<pid_t, Worker> running;
  int failures = 0;
  int leakCheckerFailures = 0;
  while (!waiting.empty() || !running.empty()) {
    if (!waiting.empty() && std::ssize(running) < jobs) {
      Worker worker = std::move(waiting.front());
      waiting.pop_front();
      const int index = worker.index;
      done[index] = false;
      const pid_t process = Spawn(fmt::format("{} {}", label, index), [&] {
        worker.output->Catch(STDOUT_FILENO);
        worker.errors->Catch(STDERR_FILENO);
        work(index);
        done[index] = true;
      });
      running.emplace(process, std::move(worker));
      continue;
    }
    int status = 0;
    Worker worker = std::move(running.extract(wait(&status)).mapped());
    const std::string errors = worker.errors->Text();
    fmt::print("{}", worker.output->Text());
    std::fflush(stdout);
    fmt::print(stderr, "{}", errors);
    if (WIFSIGNALED(status)) fmt::print("{} {}: ended by signal {}\n", label, worker.index, WTERMSIG(status));
    if (status == 0) {
      leakCheckerFailures += worker.isSecondTry ? 1 : 0;
    } else if (!worker.isSecondTry && LeakCheckerFailedAfterWork(status, done[worker.index], errors)) {
      // The sanitizer's own fault, not the game's: the same seed is tried again, and that try counts.
      fmt::print("{} {}: LeakSanitizer failed of itself after the work was done; trying it again\n", label,
                 worker.index);
      waiting.push_back({worker.index, true});
    } else {
      ++failures;
    }
  }
  if (leakCheckerFailures > 0) {
    fmt::print("{}: LeakSanitizer failed of itself at exit in {} of them, which went well when tried again\n",
               label, leakCheckerFailures);
  }
  return failures;
}

void StartAfresh(const std::string& folder) { std::filesystem::remove_all(folder); }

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
