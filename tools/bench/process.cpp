/*
 * Runs another program to its end and returns its exit code with all that it wrote. Its streams go
 * to files in memory and not to pipes, so it cannot stall on a full pipe while the parent merely
 * waits. `NumbersFrom` builds on that for programs that print figures.
 */
#include "tools/bench/process.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace dozen::bench {
namespace {

/// Takes what a program writes to one of its streams, however much that is.
class Catcher {
 public:
  Catcher(posix_spawn_file_actions_t& actions, int stream) {
    // The child's copy made by dup2 survives the exec, while the original descriptor closes there.
    posix_spawn_file_actions_adddup2(&actions, file_, stream);
  }
  ~Catcher() { close(file_); }
  Catcher(const Catcher&) = delete;
  Catcher& operator=(const Catcher&) = delete;

  // Complete only once the child has ended. The size comes from the end of the file, and `pread`
  // reads from 0 wherever the shared offset stands.
  std::string Text() const {
    std::string text(lseek(file_, 0, SEEK_END), '\0');
    if (pread(file_, text.data(), text.size(), 0) < 0) text.clear();
    return text;
  }

 private:
  int file_ = memfd_create("output", MFD_CLOEXEC);
};

}  // namespace

// The copies supply the writable strings that `posix_spawn` wants, and must live until it returns.
// The first word is a path, as `PATH` is not searched; `variable` has the form NAME=VALUE.
Outcome RunProgram(std::vector<std::string> command, std::string variable) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  std::vector<char*> environment;
  for (char** entry = environ; *entry; ++entry) environment.push_back(*entry);
  if (!variable.empty()) environment.push_back(variable.data());
  environment.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both must exist before the spawn, because their constructors add to its actions.
  const Catcher output(actions, STDOUT_FILENO);
  const Catcher errors(actions, STDERR_FILENO);
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  // When the spawn has failed there is no child, and the wait is skipped.
  if (failure != 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot run " + command[0]);
  // A child killed by a signal has no exit code and gets -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output.Text(), errors.Text()};
}

std::vector<double> NumbersFrom(const std::vector<std::string>& command, std::size_t count,
                                const std::string& variable) {
  const Outcome outcome = RunProgram(command, variable);
  std::istringstream text(outcome.output);
  // Reading stops at the first text that is not a number, so a stray word shows up as a wrong
  // count.
  std::vector<double> numbers(std::istream_iterator<double>(text), {});
  if (outcome.exitCode != 0 || numbers.size() != count) {
    throw std::runtime_error(fmt::format("{} failed: {}", command[0], outcome.errors));
  }
  return numbers;
}

}  // namespace dozen::bench
