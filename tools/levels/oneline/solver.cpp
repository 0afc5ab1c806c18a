/*
 * Judges figures by walking them at random: `FindLine` keeps the first walk that wins, and
 * `Difficulty` counts how many of a fixed number do. `PuzzleId` makes no walks but hashes how the
 * ways connect.
 */
#include "tools/levels/oneline/solver.h"

#include <cmath>
#include <map>
#include <set>

#include "games/oneline/rules/drawing.h"

namespace dozen::OneLine {
namespace {

using levels::Rng;

/// From any point, along any open way, until there is none.
Drawing WalkAtRandom(const std::vector<Ways>& ways, const std::vector<int>& points, Rng& rng) {
  Drawing drawing(ways);
  for (auto passes = drawing.PassesFrom(rng.Pick(points)); !passes.empty();
       passes = drawing.PassesFrom(*drawing.Head())) {
    drawing.pushConnectedPath(rng.Pick(passes));
  }
  return drawing;
}

std::uint64_t Hash(std::uint64_t one, std::uint64_t other) { return Rng(one, other).Next(); }

}  // namespace

std::vector<int> PointsOf(const std::vector<Ways>& ways) {
  std::set<int> points;
  for (const Ways& way : ways) points.insert({way.startingGridPosition, way.endGridPositon});
  return {points.begin(), points.end()};
}

// None after 3000 walks does not prove that there is no line.
std::optional<std::vector<Pass>> FindLine(const std::vector<Ways>& ways, Rng& rng) {
  constexpr int kWalks = 3000;
  const std::vector<int> points = PointsOf(ways);
  for (int walk = 0; walk < kWalks; ++walk) {
    const Drawing drawing = WalkAtRandom(ways, points, rng);
    if (drawing.CheckForWins()) return drawing.connetedPaths();
  }
  return std::nullopt;
}

double Difficulty(const std::vector<Ways>& ways) {
  constexpr int kWalks = 500;
  constexpr double kPassesPerHalving = 1.5;
  const std::vector<int> points = PointsOf(ways);
  // A fixed seed, so the same list of ways gets the same score in every run.
  Rng rng(1);
  int wins = 1, passes = 0;
  // Walk 0 counts as a win without being made, which keeps the divisor above zero. With no other
  // win the walks add 1.5 * log2(500), about 13.4.
  for (int walk = 1; walk < kWalks; ++walk) wins += WalkAtRandom(ways, points, rng).CheckForWins();
  for (const Ways& way : ways) passes += way.Passes();
  return passes + kPassesPerHalving * std::log2(static_cast<double>(kWalks) / wins);
}

// Each point's colour is mixed, round by round, from those of its neighbours.
std::uint64_t PuzzleId(const std::vector<Ways>& ways) {
  constexpr int kRounds = 4;
  std::map<int, std::uint64_t> colours;
  for (int round = 0; round < kRounds; ++round) {
    std::map<int, std::uint64_t> next;
    for (const Ways& way : ways) {
      // Leaves the two low bits for direction: with a single pass, a two-way way mixes in 4 at
      // both ends, a one-way 5 at its start and 6 at its end.
      const int kind = 4 * way.Passes();
      next[way.startingGridPosition] += Hash(colours[way.endGridPositon], kind + way.IsOneWay());
      next[way.endGridPositon] += Hash(colours[way.startingGridPosition], kind + 2 * way.IsOneWay());
    }
    colours = std::move(next);
  }
  std::uint64_t id = 0;
  // A sum does not depend on order, and the point numbers stay out of it, so a figure moved or
  // turned over keeps its id.
  for (const auto& [point, colour] : colours) id += Hash(colour, 0);
  return id;
}

}  // namespace dozen::OneLine
