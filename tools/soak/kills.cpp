#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/engine.h"
#include "tools/soak/session.h"
#include "tools/soak/trials.h"
#include "tools/soak/workers.h"

namespace dozen::soak {
namespace {

/// Ample for the longest way into a game.
constexpr int kLatestKillFrame = 4000;
constexpr int kLatestKillMicroseconds = 3000;

/// What the victim tells its killer.
struct Diary {
  /// Of the store after each frame; a frame's entry is written before it is counted.
  std::atomic<std::uint64_t> digests[2];
  std::atomic<std::int64_t> frames;
};

std::uint64_t DigestOf(const platform::EncryptedStore& store) {
  std::uint64_t digest = 0;
  for (const auto& [key, value] : store.AllDecrypted()) {
    digest = digest * 1'000'003 + std::hash<std::string>()(key) * 31 +
             std::hash<platform::PreferenceValue>()(value);
  }
  return digest;
}

std::uint64_t DigestOfFolder(const std::string& dataDir) {
  platform::PreferenceStore plain(dataDir);
  return DigestOf(platform::EncryptedStore(plain, dataDir));
}

/// Plays the same game for the same options, until it is killed: by itself after frame `lastFrame`.
void PlayUntilKilled(const bench::Scene& entrance, DriverOptions options, Diary& diary,
                     std::int64_t lastFrame) {
  options.runFrame = [&](Engine& engine) {
    engine.Step(Driver::kFrameSeconds);
    diary.digests[(diary.frames + 1) % 2] = DigestOf(EncryptedPrefs());
    if (++diary.frames == lastFrame) raise(SIGKILL);
  };
  Session session(std::move(options));
  for (;;) {
    session.Enter(entrance);
    session.Play(100);
    session.ReturnToHub();
  }
}

void KillOnce(const Options& options, int index) {
  const bench::Scene& entrance = Entrances()[index % Entrances().size()];
  const std::uint64_t seed = options.seed * 100'000 + index;
  const std::string folder = fmt::format("{}/kill{}", options.scratch, index);
  StartAfresh(folder);
  StartAfresh(folder + "-replay");
  std::mt19937_64 dice(seed);
  const std::int64_t fromFrame = 1 + static_cast<std::int64_t>(dice() % kLatestKillFrame);

  Diary& diary = *new (SharedMemory(sizeof(Diary))) Diary();
  const pid_t victim =
      Spawn("victim", [&] { PlayUntilKilled(entrance, OptionsFor(entrance, seed, folder), diary, -1); });
  for (int waited = 0; diary.frames < fromFrame && waited < 600'000; ++waited) usleep(100);
  usleep(dice() % kLatestKillMicroseconds);
  kill(victim, SIGKILL);
  Succeeds(victim);
  const std::int64_t frames = diary.frames;
  if (frames < fromFrame) throw std::runtime_error("the game stopped before it was killed");

  const std::uint64_t found = DigestOfFolder(folder);
  if (found != diary.digests[frames % 2]) {
    // It may have died between storing one more frame and saying so. A replay shows what that frame stores.
    Diary& replay = *new (SharedMemory(sizeof(Diary))) Diary();
    Succeeds(Spawn("replay", [&] {
      PlayUntilKilled(entrance, OptionsFor(entrance, seed, folder + "-replay"), replay, frames + 1);
    }));
    if (found != replay.digests[(frames + 1) % 2])
      throw std::runtime_error(
          fmt::format("after frame {} of {} the store is of no frame", frames, entrance.name));
  }

  DriverOptions again = OptionsFor(entrance, seed, folder);
  again.preferences.clear();
  Session session(again);
  session.Enter(entrance);
  if (!session.Warnings().empty())
    throw std::runtime_error("the next start warned: " + session.Warnings().front());
}

}  // namespace

bool Kills(const Options& options) {
  const int failures =
      CountFailures("kill", options.kills, options.jobs, [&](int index) { KillOnce(options, index); });
  return Report(fmt::format("{} kills", options.kills), failures);
}

}  // namespace dozen::soak
