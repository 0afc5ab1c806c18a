/*
 * Builds and writes one level file per mission. For each, MakePool makes covers in parallel and
 * keeps those that are distinct and need every cell; MakeMission then picks along a rising line of
 * difficulty. Dress turns each chosen cover into a level, which is played through on the game's
 * own board before the mission is written.
 */
#include "tools/levels/drawlines/generator.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "games/drawlines/rules/board.h"
#include "games/drawlines/rules/guide.h"
#include "tools/levels/common/curve.h"
#include "tools/levels/common/parallel.h"
#include "tools/levels/drawlines/difficulty.h"
#include "tools/levels/drawlines/fill.h"

namespace dozen::DrawLines {
namespace {

// The guide level, where a mission has one, counts towards this.
constexpr int kLevelsPerMission = 50;
constexpr int kTriesPerMission = 2500;
/// A search for a way to join the pairs that leaves a cell empty gives up after this many steps, and the
/// level is then not taken.
constexpr std::int64_t kMostSearchSteps = 20'000'000;

/// Fewer pairs make longer paths.
struct Plan {
  int mostPairs, fewestPairs;
};
// One entry per mission, in order, since GenerateLevels indexes it by the id less kFirstMission.
constexpr Plan kPlans[] = {{6, 4}, {7, 4}, {8, 5}, {10, 6}, {11, 7}, {12, 8}};

/// The house accents, those that differ most first, and four more for the largest grids.
constexpr unsigned kColors[] = {0xFF6B7A, 0x3FD4E8, 0xFFD24D, 0x5BDB8F, 0xB48CFF, 0xFF9F4A,
                                0x5B9BFF, 0xFF8AD0, 0xE8ECFF, 0xBBE33D, 0xBF9270, 0x1FAE9E};
constexpr const char* kDotSprite = "Pictures/dot";
constexpr const char* kJoinedSprite = "Pictures/dot_joined";

struct Candidate {
  Cover cover;
  double difficulty = 0;
};

Rgba Tint(unsigned rgb, double whiteness) {
  const auto channel = [&](int shift) {
    const double pure = (rgb >> shift & 0xFF) / 255.0;
    return std::round(100 * (pure + (1 - pure) * whiteness)) / 100;
  };
  return {channel(16), channel(8), channel(0), 1};
}

Level Dress(const Cover& cover) {
  // A pair's number is written in the complement of `color`: only a pale one gives dark, legible figures.
  constexpr double kPale = 0.85;
  Level level;
  for (const Path& path : cover) {
    // The number of pairs so far picks the colour, so a cover may have at most as many paths as
    // kColors has entries; the largest plan uses all 12.
    const unsigned rgb = kColors[level.dotsPairs.size()];
    level.dotsPairs.push_back({.sprite = kDotSprite,
                               .connectSprite = kJoinedSprite,
                               .color = Tint(rgb, kPale),
                               .lineColor = Tint(rgb, 0),
                               .firstDot = {path.front()},
                               .secondDot = {path.back()},
                               .path = path});
  }
  return level;
}

// Replays each path as a drag from its first dot, so a cover that the game itself would not accept
// stops the run instead of reaching a file.
void CheckByTheRules(const Level& level, int side) {
  Board board(side, side, level);
  for (const DotsPair& pair : level.dotsPairs) {
    board.GridCellClickBegan(pair.firstDot.index);
    for (const int cell : pair.path) board.GridCellClickMoved(cell);
  }
  if (!board.IsComplete()) throw std::logic_error("a level's own paths do not solve it");
}

Cover GuideCover() {
  Cover cover;
  for (const GuideStep& step : GuideSteps()) cover.emplace_back(step.cells.begin(), step.cells.end());
  return cover;
}

/// Distinct candidates, easiest first.
std::vector<Candidate> MakePool(const levels::Options& options, int side, Plan plan) {
  // Runs on several threads at once, so it touches nothing shared and draws only from its own
  // `rng`.
  const auto tryOne = [&](int index, levels::Rng& rng) -> std::optional<Candidate> {
    const double ambition = static_cast<double>(index) / kTriesPerMission;
    // Ambition stays below 1, so the range is split evenly: with 6 to 4 pairs, each third of the
    // tries gets 6, 5, then 4. Later tries thus have both fewer pairs and more winding.
    const int pairs = plan.mostPairs - static_cast<int>(ambition * (plan.mostPairs - plan.fewestPairs + 1));
    const std::optional<Cover> cover = MakeCover(side, pairs, ambition, rng);
    if (!cover) return std::nullopt;
    // A level that can be won with cells left empty is easier than it looks. The quick rating often finds
    // such a way already; the exact search then makes sure.
    const Rating rating = Rate(*cover, side);
    // The cheap test comes first to spare the search. Comparing with true also rejects an empty
    // optional, where the search gave up.
    if (rating.fill < 1 || NeedsEveryCell(*cover, side, kMostSearchSteps) != true) return std::nullopt;
    return Candidate{*cover, rating.difficulty};
  };

  std::vector<Candidate> pool;
  std::set<std::vector<std::pair<int, int>>> seen;
  for (const auto& made :
       levels::ParallelMap(options, fmt::format("{0}x{0}", side), kTriesPerMission, tryOne)) {
    // Results come in index order, so which of two duplicates is kept does not depend on thread
    // timing.
    if (made && seen.insert(Fingerprint(made->cover, side)).second) pool.push_back(*made);
  }
  // Guarantees that the pool has an easiest entry and enough candidates for the curve.
  if (std::ssize(pool) < kLevelsPerMission) throw std::runtime_error("too few levels were found");
  std::ranges::stable_sort(pool, {}, &Candidate::difficulty);
  return pool;
}

LevelsManager MakeMission(const levels::Options& options, int side, Plan plan) {
  LevelsManager mission{
      .defaultSprite = kDotSprite, .createRandomColor = false, .numberOfCols = side, .numberOfRows = side};
  if (IsGuideLevel(side, 1)) mission.levels.push_back(Dress(GuideCover()));

  const std::vector<Candidate> pool = MakePool(options, side, plan);
  // The line ends at the 97th percentile, not the hardest candidate, so a few outliers do not
  // stretch it: of 200, index 194. With a guide level it spans 49 levels instead of 50.
  const levels::CurvePoint ends[] = {
      {1, pool.front().difficulty},
      {kLevelsPerMission - static_cast<int>(mission.levels.size()), pool[pool.size() * 97 / 100].difficulty}};
  for (const Candidate& chosen : levels::ChooseRising(pool, levels::Curve(ends), &Candidate::difficulty)) {
    mission.levels.push_back(Dress(chosen.cover));
  }
  for (const Level& level : mission.levels) CheckByTheRules(level, side);
  return mission;
}

}  // namespace

// Gives the same value for covers whose dots match after turning or mirroring the grid. Only the
// dots count, since they are all that tells two puzzles apart, not the paths between them.
std::vector<std::pair<int, int>> Fingerprint(const Cover& cover, int side) {
  constexpr int kSymmetries = 8;
  std::set<std::vector<std::pair<int, int>>> views;
  for (int symmetry = 0; symmetry < kSymmetries; ++symmetry) {
    // Bit 1 flips rows, bit 2 flips columns and bit 4 swaps the two: on side 5, cell 1 goes to 21
    // with symmetry 1 and to 5 with symmetry 4.
    const auto map = [&](int cell) {
      const int row = symmetry & 1 ? side - 1 - cell / side : cell / side;
      const int column = symmetry & 2 ? side - 1 - cell % side : cell % side;
      return symmetry & 4 ? column * side + row : row * side + column;
    };
    std::vector<std::pair<int, int>> dots;
    // Ordering the ends, then the pairs, makes path direction and path order irrelevant.
    for (const Path& path : cover) dots.push_back(std::minmax({map(path.front()), map(path.back())}));
    std::ranges::sort(dots);
    views.insert(std::move(dots));
  }
  // The set is sorted, so its first view is the smallest, the same whichever symmetry the cover
  // came in.
  return *views.begin();
}

void GenerateLevels(const levels::Options& options) {
  for (int id = kFirstMission; id <= kLastMission; ++id) {
    const LevelsManager mission = MakeMission(options, SideOfMission(id), kPlans[id - kFirstMission]);
    levels::WriteAsset(options, fmt::format("drawlines/{}.json", MissionPath(id)), WriteMission(mission));
  }
}

}  // namespace dozen::DrawLines
