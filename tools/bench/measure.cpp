/*
 * Plays the game through a scripted player and sets its time and memory against budgets. Whatever
 * `rig.runFrame` holds is run for the frames that pass while the player acts or waits, so a
 * measurement puts its clocks there. Where the bare program is the yardstick, the frames are
 * recorded on a tape that it then plays back in a process of its own. The trials at the end take
 * the same ways through the scenes without clocks, and throw when something goes wrong.
 */
#include "tools/bench/measure.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/desktop.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "tools/bench/bare/gauges.h"
#include "tools/bench/process.h"
#include "tools/bench/rig.h"

namespace dozen::bench {
namespace {

constexpr double kMs = 1000;
constexpr double kSettleSeconds = 1;
constexpr int kLaunches = 15;
constexpr int kRounds = 5;
constexpr int kFramesInRound = 36;
/// Long enough for the frame loop to notice that nothing moves.
constexpr double kStillLeadSeconds = 1.2;
constexpr double kStillSeconds = 2;
constexpr int kRoundTrips = 200;
/// Caches fill during these, and during two visits to every scene at least.
constexpr int kWarmUpTrips = 10;
/// The graphics driver's buffers become resident bit by bit over its first frames, whatever those show.
constexpr int kWarmUpDrawings = 300;
constexpr int kTripFramesPerDrawing = 30;

// An exposed window has to be painted anew, so the engine cannot pass over the next drawing as
// unchanged.
void RequireDrawing(Engine& engine) { engine.Handle(platform::Event(platform::AppSignal::Exposed)); }

// The preloaded probe prints the monotonic clock after the first frame and ends the program. That
// clock is shared by all processes, so a start at 100.00 and a print of 100.25 make 0.25 s, the
// loading of the program included.
double SecondsToFirstFrame(const std::vector<std::string>& command) {
  const double start = WallSeconds();
  return NumbersFrom(command, 1, "LD_PRELOAD=" DOZEN_PROBE)[0] - start;
}

/// Draws the frames that it watches, and keeps the time of the slowest.
class SlowestFrame {
 public:
  explicit SlowestFrame(Rig& rig) : rig_(rig) {}

  void Watch(const std::function<void()>& play) {
    rig_.runFrame = [this](Engine& engine) { Run(engine); };
    play();
    rig_.runFrame = {};
  }

  Figure Result() const { return {kSceneChangeBudget, seconds_ * kMs, "slowest frame, in " + scene_}; }

 private:
  void Run(Engine& engine) {
    const double wall = WallSeconds();
    const double cpu = CpuSeconds();
    engine.Step(Driver::kFrameSeconds);
    engine.Draw();
    // The clock counts other programs' turns, and processor time counts parallel threads twice.
    const double seconds = std::min(WallSeconds() - wall, CpuSeconds() - cpu);
    if (seconds <= seconds_) return;
    seconds_ = seconds;
    // Read after the step, so a frame that changes the scene may be named after the one it arrives
    // in.
    scene_ = Scenes::Active().path;
  }

  Rig& rig_;
  double seconds_ = 0;
  std::string scene_;
};

// Runs the desktop's own frame loop, which decides for itself when to draw. The result is a
// percentage of one processor over all threads: 0.04 s of work in 2 s is 2.
Figure MeasureStill(Rig& rig) {
  const double start = WallSeconds();
  const double calendarStart = rig.player->system.localSeconds;
  double wall = 0;
  double cpu = 0;
  int shown = 0;
  RunFrames(Engine::Current(), rig.window, [&] {
    const double now = WallSeconds();
    // Moves the player's calendar along with the real clock, so whatever depends on the time of
    // day changes as in use.
    rig.player->system.localSeconds = calendarStart + now - start;
    if (now - start >= kStillLeadSeconds) return now - wall >= kStillSeconds;
    // During the lead the starting marks are set anew at each call. The last ones set stay, and
    // the 2 s are counted from there.
    wall = now;
    cpu = CpuSeconds();
    shown = rig.window.FramesShown();
    return false;
  });
  const double seconds = WallSeconds() - wall;
  return {kStillBudget, 100 * (CpuSeconds() - cpu) / seconds,
          fmt::format("{} frames drawn in {:.1f} s", rig.window.FramesShown() - shown, seconds)};
}

/// Times are the mean seconds of a frame.
struct Round {
  double update = 0;
  double whole = 0;
  double bareWhole = 0;
  double bareMegabytes = 0;
  int quads = 0;

  // Below 1 the game would be cheaper than the bare program.
  double Ratio() const { return whole / bareWhole; }
};

// Plays a round in the game and then the same frames in the bare program, so both meet the machine
// in a similar state. `firstFrame` lets the scene's numbering run on: the third round begins at
// 72.
Round PlayRound(Rig& rig, const Scene& scene, int firstFrame) {
  Round round;
  int frames = 0;
  // Starts the tape afresh, so that the bare program gets this round's frames alone.
  rig.window.Rewind(rig.TapeFile());
  rig.runFrame = [&](Engine& engine) {
    // Skipping a frame that has not changed would be no fair race.
    RequireDrawing(engine);
    const double start = CpuSeconds();
    // The update is timed on this thread only, while the whole frame counts every thread of the
    // process.
    const double updateStart = ThreadCpuSeconds();
    engine.Step(Driver::kFrameSeconds);
    round.update += ThreadCpuSeconds() - updateStart;
    engine.Draw();
    round.whole += CpuSeconds() - start;
    // Comes after the clocks are read, so that writing the tape is not charged to the game.
    rig.window.Record();
    round.quads = std::max(round.quads, rig.window.Quads());
    ++frames;
  };
  for (int frame = firstFrame; frame < firstFrame + kFramesInRound; ++frame) {
    const int before = frames;
    if (scene.keepBusy) scene.keepBusy(*rig.player, frame);
    // `keepBusy` may have run frames of its own by acting. If it ran none, one is run here, so the
    // count can exceed `kFramesInRound` and the means are taken over the real count.
    if (frames == before) rig.player->Wait(Driver::kFrameSeconds);
  }
  rig.runFrame = {};
  // Without a frame the means below would divide by zero.
  if (frames == 0) throw std::runtime_error("the game has quit");

  // The two numbers are the mean seconds of a frame and the peak megabytes.
  const std::vector<double> bare = NumbersFrom(rig.window.PlayBackCommand(), 2);
  return {round.update / frames, round.whole / frames, bare[0], bare[1], round.quads};
}

decltype(Scene::preferences) AllPreferences(const std::vector<Scene>& scenes) {
  decltype(Scene::preferences) preferences;
  for (const Scene& scene : scenes)
    preferences.insert(preferences.end(), scene.preferences.begin(), scene.preferences.end());
  return preferences;
}

// Adds the visit and the scene to the message, as a failure may come only on a later visit.
void Reach(Driver& player, const Scene& scene, int visit) {
  try {
    scene.reach(player);
  } catch (const std::runtime_error& failure) {
    throw std::runtime_error(fmt::format("visit {} to {}: {}", visit, scene.name, failure.what()));
  }
}

// Takes a copy, so the caller's order is kept. Of 5 rounds it gives the one at index 2; the list
// must not be empty.
template <class Key>
Round Median(std::vector<Round> rounds, Key key) {
  std::ranges::sort(rounds, {}, key);
  return rounds[rounds.size() / 2];
}

}  // namespace

std::vector<Figure> MeasureLaunch() {
  Rig rig({});
  rig.window.Rewind(rig.TapeFile());
  rig.player->Paint();
  rig.window.Record();
  // Ends the game in this process before the real program is started on the same data directory.
  rig.player.reset();

  // Each program keeps its own best time, and the ratio is taken between those two, which need not
  // come from the same turn.
  double game = std::numeric_limits<double>::infinity();
  double bare = game;
  for (int i = 0; i < kLaunches; ++i) {
    game = std::min(game, SecondsToFirstFrame({DOZEN_GAME, "--data-dir", rig.DataDir(), "--language", "en"}));
    bare = std::min(bare, SecondsToFirstFrame(rig.window.PlayBackCommand()));
  }
  return {{kLaunchBudget, game / bare,
           fmt::format("{:.0f} ms, bare {:.0f} ms; {}", game * kMs, bare * kMs, rig.window.Describe())}};
}

std::vector<Figure> MeasureScene(const Scene& scene) {
  Rig rig(scene.preferences);
  Driver& player = *rig.player;
  player.Paint();
  player.Wait(kSettleSeconds);
  player.Paint();

  SlowestFrame slowest(rig);
  // Must be the first visit in this process, since a second one would find caches filled and hide
  // the slow frames.
  slowest.Watch([&] {
    scene.reach(player);
    player.Wait(kSettleSeconds);
  });
  // Comes before the rounds, while the scene has had no input from `keepBusy`.
  Figure still = MeasureStill(rig);
  still.isJudged = scene.alwaysMoving.empty();
  if (!still.isJudged) still.detail += "; never still: " + scene.alwaysMoving;

  const std::string reached = Scenes::Active().path;
  std::vector<Round> rounds;
  rounds.reserve(kRounds);
  for (int i = 0; i < kRounds; ++i) rounds.push_back(PlayRound(rig, scene, i * kFramesInRound));
  // If the scene had changed, the rounds would have timed another one under this name.
  if (Scenes::Active().path != reached) throw std::runtime_error("keepBusy has left " + reached);
  player.Up();
  slowest.Watch([&] { rig.ReturnToHub(); });

  const Round typical = Median(rounds, &Round::Ratio);
  // The peak never falls, so reading it here takes in everything from launch to the way back.
  const double peak = PeakMegabytes();
  return {
      {kFrameBudget, typical.Ratio(),
       fmt::format("{:.2f} ms, bare {:.2f} ms; {} quads", typical.whole * kMs, typical.bareWhole * kMs,
                   typical.quads)},
      {kMemoryBudget, peak - typical.bareMegabytes,
       fmt::format("{:.0f} MB, bare {:.0f} MB", peak, typical.bareMegabytes)},
      {kUpdateBudget, Median(rounds, &Round::update).update * kMs, "in " + reached},
      slowest.Result(),
      still,
  };
}

std::vector<Figure> MeasureRoundTrips(const std::vector<Scene>& scenes) {
  Rig rig(AllPreferences(scenes));
  int frame = 0;
  rig.runFrame = [&frame](Engine& engine) {
    engine.Step(Driver::kFrameSeconds);
    // Drawing one frame in 30 keeps hundreds of trips short, and the cache and driver are still
    // used.
    if (++frame % kTripFramesPerDrawing == 0) engine.Draw();
  };
  rig.player->Wait(kSettleSeconds);
  for (int i = 0; i < kWarmUpDrawings; ++i) {
    RequireDrawing(Engine::Current());
    rig.player->Paint();
  }

  std::vector<double> megabytes;
  const int lap = static_cast<int>(scenes.size());
  // With 3 scenes this is 10 trips, with 12 it is 24, so every scene is visited at least twice.
  // The list of scenes must not be empty.
  const int warmUp = std::max(kWarmUpTrips, 2 * lap);
  for (int trip = 0; trip < warmUp + kRoundTrips; ++trip) {
    const Scene& scene = scenes[trip % lap];
    // Every visit draws the same moments of its animations, so that a filling cache is not taken for a leak.
    frame = 0;
    // With 12 scenes, trip 25 is the third visit to the scene at index 1.
    Reach(*rig.player, scene, trip / lap + 1);
    rig.ReturnToHub();
    // What the allocator merely keeps at hand comes and goes by chance. The atlas's textures are a cache
    // that fills and is dropped when it reaches its bound, so they are left out: a leak is what remains.
    malloc_trim(0);
    megabytes.push_back(ResidentMegabytes() - rig.window.TextureMegabytes());
  }

  // What the scenes keep at hand varies a little with the order of visits, so the highest points of equal
  // stretches are compared.
  const double before = *std::max_element(megabytes.begin(), megabytes.begin() + warmUp);
  const double after = *std::max_element(megabytes.end() - warmUp, megabytes.end());
  return {{kGrowthBudget, after - before,
           fmt::format("{:.1f} MB, then {:.1f} MB after {} trips to {} scenes, textures apart", before, after,
                       kRoundTrips, lap)}};
}

void TryScene(const Scene& scene) {
  Rig rig(scene.preferences);
  Driver& player = *rig.player;
  int frames = 0;
  // Steps without drawing, as only the behaviour is on trial.
  rig.runFrame = [&frames](Engine& engine) {
    engine.Step(Driver::kFrameSeconds);
    ++frames;
  };
  // The second visit shows whether the scene can be entered again after it has been left.
  for (int visit = 1; visit <= 2; ++visit) {
    Reach(player, scene, visit);
    player.Wait(kSettleSeconds);
    const std::string reached = Scenes::Active().path;
    for (int frame = 0; frame < kFramesInRound; ++frame) {
      const int before = frames;
      if (scene.keepBusy) scene.keepBusy(player, frame);
      if (frames == before) player.Wait(Driver::kFrameSeconds);
    }
    // Asked before the path is compared, so that a quit is reported as a quit.
    if (player.HasQuit()) throw std::runtime_error("the game has quit");
    if (Scenes::Active().path != reached) throw std::runtime_error("keepBusy has left " + reached);
    player.Up();
    rig.ReturnToHub();
  }
}

// All scenes share one game here, so what one leaves behind can trip the next.
void TryRoundTrip(const std::vector<Scene>& scenes) {
  Rig rig(AllPreferences(scenes));
  rig.player->Wait(kSettleSeconds);
  for (const Scene& scene : scenes) {
    Reach(*rig.player, scene, 1);
    rig.ReturnToHub();
  }
}

}  // namespace dozen::bench
