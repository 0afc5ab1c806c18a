#include <fmt/core.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/engine.h"
#include "platform/preference_file.h"
#include "platform/preferences.h"
#include "tools/soak/session.h"
#include "tools/soak/trials.h"
#include "tools/soak/workers.h"

namespace dozen::soak {
namespace {

/// Ample for the longest way into a game.
constexpr int kLatestKillFrame = 4000;
constexpr int kLatestKillMicroseconds = 3000;
/// Longer than any move takes to end: the end of a level with its bonus, a ball's run, a gift box.
constexpr double kSettleSeconds = 10;

/// What the victim tells its killer.
struct Diary {
  /// Of the store as each of the last two writes began: the disk holds one of them.
  std::atomic<std::uint64_t> digests[2];
  std::atomic<std::int64_t> writes;
  std::atomic<std::int64_t> frames;
};

std::uint64_t DigestOf(const platform::PreferenceFile::Values& values) {
  std::uint64_t digest = 0;
  for (const auto& [key, value] : values) {
    digest = digest * 1'000'003 + std::hash<std::string>()(key) * 31 +
             std::hash<platform::PreferenceValue>()(value);
  }
  return digest;
}

std::uint64_t DigestOfFolder(const std::string& dataDir) {
  return DigestOf(platform::PreferenceStore(dataDir).All());
}

/// Plays the same game for the same options until it is killed. Each write of the store is noted as it
/// begins, since a game may write more than once in a frame: a level and its gift kept in two files, say.
[[noreturn]] void PlayUntilKilled(const bench::Scene& entrance, DriverOptions options, Diary& diary) {
  platform::PreferenceStore::WatchWrites([&](const platform::PreferenceFile::Values& values) {
    diary.digests[(diary.writes + 1) % 2] = DigestOf(values);
    ++diary.writes;
  });
  options.runFrame = [&](Engine& engine) {
    engine.Step(Driver::kFrameSeconds);
    ++diary.frames;
  };
  Session session(std::move(options));
  for (;;) {
    session.Enter(entrance);
    session.Play(100);
    session.ReturnToHub();
  }
}

/// Plays the same game for the same options until the first input after frame `lastFrame`, lets what is under
/// way end, and leaves in `killedCopy` what a kill would find then. Then quits as closing the window does.
void PlayAndSettle(const bench::Scene& entrance, DriverOptions options, std::int64_t lastFrame,
                   const std::string& killedCopy) {
  std::int64_t frames = 0;
  options.runFrame = [&](Engine& engine) {
    engine.Step(Driver::kFrameSeconds);
    ++frames;
  };
  const auto reached = [&] { return frames >= lastFrame; };
  const std::string folder = options.settings.dataDir;
  Session session(std::move(options));
  while (!reached()) {
    session.Enter(entrance);
    session.Play(100, reached);
    if (!reached()) session.ReturnToHub();
  }
  session.Settle(kSettleSeconds);
  std::filesystem::copy(folder, killedCopy, std::filesystem::copy_options::recursive);
}

/// In a process of its own, so that nothing of one game's run can reach the other's.
std::vector<std::string> ScreenAfterRestart(const bench::Scene& entrance, std::uint64_t seed,
                                            const std::string& folder) {
  const std::string file = folder + ".screen";
  std::filesystem::remove(file);
  const bool started = Succeeds(Spawn("restart", [&] {
    DriverOptions again = OptionsFor(entrance, seed, folder);
    again.preferences.clear();
    Session session(again);
    session.Enter(entrance);
    session.Settle(kSettleSeconds);
    std::ofstream out(file);
    for (const std::string& line : session.Screen()) out << line << '\n';
  }));
  if (!started) throw std::runtime_error("the game did not start again from " + folder);
  std::vector<std::string> screen;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) screen.push_back(line);
  return screen;
}

/// A kill once nothing is under way loses nothing that the player was shown: the game that starts from what
/// it left shows all that the game that starts after a quit at the same moment shows, since a quit stores all
/// that the game keeps.
void CheckThatNothingShownIsLost(const bench::Scene& entrance, std::uint64_t seed, const std::string& folder,
                                 std::int64_t lastFrame) {
  const std::string quit = folder + "-quit", killed = folder + "-settled";
  StartAfresh(quit);
  StartAfresh(killed);
  if (!Succeeds(Spawn("settled",
                      [&] { PlayAndSettle(entrance, OptionsFor(entrance, seed, quit), lastFrame, killed); })))
    throw std::runtime_error("the game that was to settle failed");
  const std::vector<std::string> kept = ScreenAfterRestart(entrance, seed, quit);
  const std::vector<std::string> found = ScreenAfterRestart(entrance, seed, killed);
  std::vector<std::string> lost, instead;
  std::ranges::set_difference(kept, found, std::back_inserter(lost));
  // What a kill keeps beyond that is no loss: a level's visit, say, which leaving the level in order ends.
  if (lost.empty()) return;
  std::ranges::set_difference(found, kept, std::back_inserter(instead));
  lost.resize(std::min<std::size_t>(lost.size(), 3));
  instead.resize(std::min<std::size_t>(instead.size(), 3));
  throw std::runtime_error(
      fmt::format("a kill after frame {} of {} took what the player was shown: [{}], "
                  "where a restart after a quit shows [{}]",
                  lastFrame, entrance.name, fmt::join(instead, "; "), fmt::join(lost, "; ")));
}

void KillOnce(const Options& options, int index) {
  const bench::Scene& entrance = Entrances()[index % Entrances().size()];
  const std::uint64_t seed = options.seed * 100'000 + index;
  const std::string folder = fmt::format("{}/kill{}", options.scratch, index);
  StartAfresh(folder);
  std::mt19937_64 dice(seed);
  const std::int64_t fromFrame = 1 + static_cast<std::int64_t>(dice() % kLatestKillFrame);

  Diary& diary = *new (SharedMemory(sizeof(Diary))) Diary();
  const pid_t victim =
      Spawn("victim", [&] { PlayUntilKilled(entrance, OptionsFor(entrance, seed, folder), diary); });
  for (int waited = 0; diary.frames < fromFrame && waited < 600'000; ++waited) usleep(100);
  usleep(dice() % kLatestKillMicroseconds);
  kill(victim, SIGKILL);
  Succeeds(victim);
  const std::int64_t frames = diary.frames;
  if (frames < fromFrame) throw std::runtime_error("the game stopped before it was killed");
  CheckThatNothingShownIsLost(entrance, seed, folder, fromFrame);

  const std::uint64_t found = DigestOfFolder(folder);
  if (found != diary.digests[0] && found != diary.digests[1])
    throw std::runtime_error(
        fmt::format("after frame {} of {} the store is of no write", frames, entrance.name));

  {
    DriverOptions again = OptionsFor(entrance, seed, folder);
    again.preferences.clear();
    Session session(again);
    session.Enter(entrance);
    if (!session.Warnings().empty())
      throw std::runtime_error("the next start warned: " + session.Warnings().front());
  }
}

}  // namespace

bool Kills(const Options& options) {
  const int failures =
      CountFailures("kill", options.kills, options.jobs, [&](int index) { KillOnce(options, index); });
  return Report(fmt::format("{} kills", options.kills), failures);
}

}  // namespace dozen::soak
