#include "tools/levels/klotski/generator.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "games/klotski/rules/const.h"
#include "tools/levels/common/curve.h"
#include "tools/levels/common/parallel.h"
#include "tools/levels/klotski/solver.h"

namespace dozen::Klotski {
namespace {

using levels::Rng;

// While a board is being made, its first bar is the red one and the others have no keys yet.

/// The moves wanted at each level, counted through all the worlds.
constexpr levels::CurvePoint kCurve[] = {
    {1, 2},    {2, 3},    {16, 7},   {64, 13},  // The first page teaches; after it, a slow climb.
    {65, 14},  {128, 20},                       //
    {129, 21}, {192, 27},                       //
    {193, 28}, {248, 38}, {256, 50},
};
constexpr int kLeastMovesOfLastLevel = 40;

/// Searches overshoot, fall short and repeat each other, so more are run than there are levels.
constexpr int kSearchesPerLevel = 2;
constexpr int kStepsPerSearch = 2000;
/// Larger clusters are slow to search, and their boards so loose that they are seldom hard.
constexpr int kMaxPositions = 4000;
/// The chance that a search accepts a change for the worse, for each move that the change loses.
constexpr double kSetbackChance = 0.3;

constexpr double kLongBarChance = 0.25;
constexpr int kPlacingTries = 30;

/// Does nothing when it finds no room.
void AddBar(Layout& layout, Rng& rng) {
  for (int attempt = 0; attempt < kPlacingTries; ++attempt) {
    BarInfo bar;
    bar.size[rng.Below(2)] = rng.Chance(kLongBarChance) ? 3 : 2;
    bar.pos.x = rng.Range(0, layout.matrix - bar.size.x);
    bar.pos.y = rng.Range(0, layout.matrix - bar.size.y);
    const bool sharesRedLine = bar.IsHorizontal() && bar.pos.y == ExitRow(layout.matrix);
    if (!sharesRedLine && HasRoomFor(layout, bar)) return layout.bars.push_back(bar);
  }
}

Layout Without(Layout layout, int bar) {
  layout.bars.erase(layout.bars.begin() + bar);
  return layout;
}

/// Takes a few bars away and puts a few in.
Layout Mutate(Layout layout, Rng& rng) {
  for (int count = rng.Range(0, 2); count > 0 && layout.bars.size() > 1; --count) {
    layout = Without(layout, rng.Range(1, std::ssize(layout.bars) - 1));
  }
  for (int count = rng.Range(1, 2); count > 0; --count) AddBar(layout, rng);
  return layout;
}

bool Accepts(int movesLost, Rng& rng) {
  for (; movesLost > 0; --movesLost) {
    if (!rng.Chance(kSetbackChance)) return false;
  }
  return true;
}

/// Changes a board bit by bit, from the red bar alone, keeping mostly the changes that make it harder.
Level Climb(int moves, Rng& rng) {
  const BarInfo red{.key = std::string(kRedKey), .pos = {0, ExitRow(kMaxMatrix)}, .size = {2, 1}};
  Level current{.layout = {.bars = {red}}, .designMove = 1};
  Level best = current;
  for (int step = 0; step < kStepsPerSearch && best.designMove < moves; ++step) {
    const std::optional<Level> next = HardestInCluster(Mutate(current.layout, rng), kMaxPositions);
    if (!next || !Accepts(current.designMove - next->designMove, rng)) continue;
    current = *next;
    if (current.designMove > best.designMove) best = current;
  }
  return best;
}

/// Removes the bars that add no move, so that two levels never differ by clutter alone.
Level Prune(Level level) {
  for (int bar = std::ssize(level.layout.bars) - 1; bar > 0; --bar) {
    Layout simpler = Without(level.layout, bar);
    if (std::ssize(Solve(simpler).value()) == level.designMove) level.layout = std::move(simpler);
  }
  return level;
}

}  // namespace

Level MakePuzzle(int moves, Rng& rng) {
  Level level = Prune(Climb(moves, rng));
  NameBarsInOrder(level.layout);
  return level;
}

void GenerateLevels(const levels::Options& options) {
  const std::vector<double> curve = levels::Curve(kCurve);
  std::vector<Level> pool = levels::ParallelMap(
      options, "klotski", std::ssize(curve) * kSearchesPerLevel,
      [&](int index, Rng& rng) { return MakePuzzle(std::lround(curve[index / kSearchesPerLevel]), rng); });

  std::set<std::string> clusters;
  std::erase_if(pool, [&](const Level& level) { return !clusters.insert(ClusterId(level.layout)).second; });

  const std::vector<Level> chosen = levels::ChooseRising(pool, curve, &Level::designMove);
  if (chosen.back().designMove < kLeastMovesOfLastLevel) {
    throw std::runtime_error("this seed gives no level hard enough to be the last");
  }

  auto next = chosen.begin();
  for (int world = 1; world <= Const::kWorldCount; ++world) {
    for (int level = 1; level <= Const::WORLD_LEVELS[world - 1]; ++level) {
      levels::WriteAsset(options, "klotski/" + LevelPath(world, level) + ".json", WriteLevel(*next++));
    }
  }
}

}  // namespace dozen::Klotski
