// The tracks that a level's tiles could form, and how far a position is at least from the nearest of them.
//
// Boards have at most 16 cells, and every tile but the start and the goal has two open sides or none.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "games/ballpath/rules/level.h"

namespace dozen::Wendary {

inline constexpr int kMaxCells = 16;

/// The pieces of track: two straights, then four bends.
inline constexpr int kShapeCount = 6;
inline constexpr Path kShapes[kShapeCount][2] = {
    {Path::Up, Path::Down},  {Path::Left, Path::Right}, {Path::Up, Path::Left},
    {Path::Up, Path::Right}, {Path::Down, Path::Left},  {Path::Down, Path::Right},
};

/// An index into `kShapes`.
int ShapeOf(Path a, Path b);

/// A bit for each cell, by its index.
using CellSet = std::uint16_t;
/// Where the sliding pieces of each shape lie.
using ShapeCells = std::array<CellSet, kShapeCount>;

struct Route {
  /// Where it needs them.
  ShapeCells needs{};
  /// The most stars that can lie on it.
  int stars = 0;
  /// Of those, the ones on tiles that never move.
  int fixedStars = 0;
};

/// The tracks that a search is after.
enum class Goal {
  Winning,   ///< Any in classic mode, and those through every star in star mode.
  Starless,  ///< Those that carry no star.
};

/// Every way from the start to the goal that the level has the pieces for, whether or not they can get there.
std::vector<Route> ListRoutes(const Level& level);

/// Counts the slides that the pieces would need if they could pass through each other.
class Estimator {
 public:
  static constexpr int kUnreachable = 1000;

  /// In star mode only the routes with every star count, when the goal is to win.
  explicit Estimator(const Level& level, Goal goal = Goal::Winning);

  /// Never more than the true number. `kUnreachable` or more when no route can be laid.
  int LeastSlides(const ShapeCells& pieces, CellSet starred);

 private:
  /// The cheapest way to put one of `pieces` on each of `needs`, using all that are `starred`.
  int Match(CellSet needs, CellSet pieces, CellSet starred) const;
  /// The least of `Match` summed over the shapes, among the routes.
  int Costs(const ShapeCells& pieces, CellSet starred);

  std::vector<Route> routes_;
  Goal goal_;
  std::array<std::array<int, kMaxCells>, kMaxCells> distance_;
  /// What `Match` gave for each route, by shape, pieces and stars.
  std::unordered_map<std::uint64_t, std::vector<int>> matches_;
};

}  // namespace dozen::Wendary
