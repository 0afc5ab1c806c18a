// dozen-bench: holds the game to its budgets of time and memory. Fails when one is missed.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>

#include "platform/log.h"
#include "tools/bench/measure.h"
#include "tools/bench/process.h"

namespace dozen::bench {
namespace {

// Exit codes, ordered by gravity so that the larger of two is the worse. A child process reports
// to its parent with the same ones.
constexpr int kOverBudget = 1;
constexpr int kFailed = 2;

struct Job {
  std::string name;
  std::function<std::vector<Figure>()> measure;
};

// The jobs refer to their scenes and do not copy them, so the scenes must outlive the list.
std::vector<Job> AllJobs() {
  std::vector<Job> jobs{{"launch", MeasureLaunch}};
  for (const Scene& scene : AllScenes())
    jobs.push_back({scene.name, [&scene] { return MeasureScene(scene); }});
  jobs.push_back({"round-trips", [] { return MeasureRoundTrips(AllScenes()); }});
  return jobs;
}

// Has to run before SDL starts, in this process or in a child, which inherits the variables. The
// final 0 leaves a variable alone that is already set, so the user's own choice of driver holds.
void ChooseDevices() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  // Sounds are loaded and mixed as in play, but not heard.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // Ctrl-C is to end the bench, not to become an event.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 0);
}

// Takes a whole name, not a prefix, and prints no heading, because `RunEachApart` puts these rows
// under its own.
int RunHere(const std::string& name) {
  const std::vector<Job> jobs = AllJobs();
  const auto job = std::ranges::find(jobs, name, &Job::name);
  if (job == jobs.end()) throw std::runtime_error("nothing is named " + name);
  const std::vector<Figure> figures = job->measure();
  for (const Figure& figure : figures) PrintRow(name, figure);
  return std::ranges::all_of(figures, &Figure::IsWithinBudget) ? EXIT_SUCCESS : kOverBudget;
}

// Starts this same program again with `--here` for each job whose name begins with the prefix; an
// empty prefix takes them all. Jobs run one after another, so they do not compete for the
// processor.
int RunEachApart(const std::string& prefix) {
  std::vector<Job> jobs = AllJobs();
  std::erase_if(jobs, [&](const Job& job) { return !job.name.starts_with(prefix); });
  if (jobs.empty()) throw std::runtime_error("no name starts with " + prefix);

  PrintHeading();
  int worst = EXIT_SUCCESS;
  for (const Job& job : jobs) {
    // Shows the rows so far before the next long job, even when the output goes to a pipe.
    std::fflush(stdout);
    const Outcome outcome = RunProgram({"/proc/self/exe", "--here", job.name});
    // A missed budget is still a measurement, so both codes count. A child that crashed has the
    // code -1 and one that threw has `kFailed`; neither is taken as measured.
    const bool measured =
        !outcome.output.empty() && (outcome.exitCode == EXIT_SUCCESS || outcome.exitCode == kOverBudget);
    fmt::print("{}", outcome.output);
    if (!measured) fmt::print("{} FAILED\n{}", job.name, outcome.errors);
    // Codes 0, 1, 0 end as 1. A crash enters as `kFailed`, since its own -1 would be lost in the
    // maximum.
    worst = std::max(worst, measured ? outcome.exitCode : kFailed);
  }
  return worst;
}

/// Runs in this process, each scene in an app of its own, then the round trip. The game's log is shown only
/// for a scene that fails, and an error in it fails the scene.
int TryEach(const std::string& prefix) {
  std::vector<Job> jobs;
  for (const Scene& scene : AllScenes()) {
    // The comma runs the trial and then yields an empty list, which lets a trial that returns
    // nothing fit into a `Job`.
    jobs.push_back({scene.name, [&scene] { return TryScene(scene), std::vector<Figure>{}; }});
  }
  jobs.push_back({"round-trips", [] { return TryRoundTrip(AllScenes()), std::vector<Figure>{}; }});
  std::erase_if(jobs, [&](const Job& job) { return !job.name.starts_with(prefix); });
  if (jobs.empty()) throw std::runtime_error("no name starts with " + prefix);

  std::string log;
  bool logsAnError = false;
  // The callback writes to this function's locals, so it must be taken out again before they go,
  // as is done after the loop.
  Log::Redirect([&](Log::Level level, std::string_view line) {
    logsAnError |= level == Log::Level::Error;
    log.append(line).append("\n");
  });
  int failed = 0;
  for (const Job& job : jobs) {
    log.clear();
    logsAnError = false;
    std::string failure;
    try {
      job.measure();
      // Reached only when the job has not thrown, so an exception's own message is the one
      // reported.
      if (logsAnError) failure = "the game logged an error";
    } catch (const std::exception& error) {
      failure = error.what();
    }
    if (failure.empty()) {
      fmt::print("{} reached\n", job.name);
    } else {
      fmt::print("{} FAILED: {}\n{}", job.name, failure, log);
      ++failed;
    }
    std::fflush(stdout);
  }
  // Ends the use of `log` and `logsAnError`, which die with this function.
  Log::Redirect({});
  return failed == 0 ? EXIT_SUCCESS : kFailed;
}

}  // namespace
}  // namespace dozen::bench

int main(int argc, char** argv) {
  using namespace dozen::bench;
  try {
    CLI::App options("Measures Dozen side by side with a bare SDL program.");
    std::string only;
    std::string here;
    options.add_option("--only", only,
                       "Only the names that start so: launch, round-trips, a game or game/screen");
    options.add_option("--here", here,
                       "One whole name, in this process and with the game's log: for a profiler");
    bool smoke = false;
    options.add_flag("--smoke", smoke,
                     "Measures nothing: only goes to each scene, keeps it busy for a moment and comes back, "
                     "and fails when it cannot");
    // On `--help` or a bad option this macro returns from `main` at once, before any device is
    // chosen.
    CLI11_PARSE(options, argc, argv);
    ChooseDevices();
    // `--smoke` goes before `--here`, and `--here` before `--only`.
    if (smoke) return TryEach(only);
    return here.empty() ? RunEachApart(only) : RunHere(here);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "dozen-bench: {}\n", failure.what());
    return kFailed;
  }
}
