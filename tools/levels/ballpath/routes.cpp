/*
 * Lists the tracks that a board's pieces could form from start to goal, then estimates how many
 * slides the nearest one needs. RouteFinder walks depth first and notes which cells need which
 * shape. Estimator filters those routes, works out distances between cells, and prices a route by
 * its cheapest matching of pieces to cells, as though pieces did not block one another. Cached
 * costs follow the order of routes_, so that list must not change after construction.
 */
#include "tools/levels/ballpath/routes.h"

#include <algorithm>
#include <bit>

#include "games/ballpath/rules/const.h"
#include "games/ballpath/rules/track.h"

namespace dozen::Wendary {
namespace {

bool IsAnchored(const TileP& tile) { return tile.type != TileType::Normal && tile.type != TileType::None; }

class RouteFinder {
 public:
  explicit RouteFinder(const Level& level) : level_(level) {
    for (const TileP& tile : level.maps) {
      // A Normal tile without paths is a blank block, which can carry no track.
      if (tile.type != TileType::Normal || tile.paths.empty()) continue;
      const int shape = ShapeOf(tile.paths.at(0), tile.paths.at(1));
      ++stock_[shape];
      starred_[shape] += tile.hasStar;
    }
    const Cell start = level.Find(TileType::Start).value();
    Extend({}, 1 << level.IndexOf(start), start, level.TileAt(start)->paths.at(0));
  }

  std::vector<Route> routes;

 private:
  // Route and used cells are passed by value, so branches cannot disturb each other and nothing
  // has to be undone.
  void Extend(Route route, CellSet used, Cell from, Path out) {
    const Cell cell = from + GetPathVector(out);
    if (!IsOnBoard(cell, level_.size)) return;
    const CellSet here = 1 << level_.IndexOf(cell);
    if (used & here) return;

    const TileP& tile = level_.maps[level_.IndexOf(cell)];
    const Path entry = Opposite(out);
    // A tile that stays put dictates where the track goes on. Any other cell, empty or not, may
    // receive any shape still in stock.
    if (IsAnchored(tile)) {
      route.stars += tile.hasStar;
      route.fixedStars += tile.hasStar;
      if (tile.type == TileType::Goal && tile.paths.at(0) == entry) routes.push_back(route);
      if (const auto exit = ExitOf(tile, entry)) Extend(route, used | here, cell, *exit);
      return;
    }
    for (const Path exit : kSides) {
      if (exit == entry) continue;
      const int shape = ShapeOf(entry, exit);
      const int taken = std::popcount(route.needs[shape]);
      if (taken == stock_[shape]) continue;
      Route longer = route;
      longer.needs[shape] |= here;
      // Starred pieces are counted as used first, so stars is the most this route can collect:
      // with three pieces of a shape and one star, the first adds 1 and the others 0.
      longer.stars += taken < starred_[shape];
      Extend(longer, used | here, cell, exit);
    }
  }

  const Level& level_;
  std::array<int, kShapeCount> stock_{}, starred_{};
};

}  // namespace

int ShapeOf(Path a, Path b) {
  const Path sides[] = {a, b};
  // A permutation matches whichever way round the two sides are given.
  const auto matches = [&](const auto& shape) { return std::ranges::is_permutation(shape, sides); };
  return std::ranges::find_if(kShapes, matches) - std::begin(kShapes);
}

std::vector<Route> ListRoutes(const Level& level) { return RouteFinder(level).routes; }

Estimator::Estimator(const Level& level, Goal goal) : routes_(ListRoutes(level)), goal_(goal) {
  if (goal == Goal::Starless) {
    std::erase_if(routes_, [](const Route& route) { return route.fixedStars > 0; });
  } else if (level.mode == LevelMode::Star) {
    std::erase_if(routes_, [](const Route& route) { return route.stars < Const::kMaxStars; });
  }

  // The shortest ways round the tiles that never move.
  const int cells = std::ssize(level.maps);
  for (int a = 0; a < cells; ++a) {
    for (int b = 0; b < cells; ++b) {
      const Cell way = level.CellAt(a) - level.CellAt(b);
      const int steps = std::abs(way.x) + std::abs(way.y);
      const bool open = steps <= 1 && !IsAnchored(level.maps[a]) && !IsAnchored(level.maps[b]);
      distance_[a][b] = open ? steps : kUnreachable;
    }
  }
  // Floyd-Warshall: via has to be the outermost loop, or pairs would be settled before their
  // shorter legs are known. kUnreachable is added to itself here, and summed over the shapes in
  // Costs, so it must leave room in an int.
  for (int via = 0; via < cells; ++via) {
    for (int a = 0; a < cells; ++a) {
      for (int b = 0; b < cells; ++b) {
        distance_[a][b] = std::min(distance_[a][b], distance_[a][via] + distance_[via][b]);
      }
    }
  }
}

int Estimator::Match(CellSet needs, CellSet pieces, CellSet starred) const {
  // A starred piece left over would miss the track, so that matching is ruled out. With one cell
  // to fill, a plain piece 1 step away and a starred one 3 away, the cost is 3.
  if (!needs) return pieces & starred ? kUnreachable : 0;
  const int cell = std::countr_zero(needs);
  int best = kUnreachable;
  for (CellSet left = pieces; left; left &= left - 1) {
    const int piece = std::countr_zero(left);
    // The lowest needed cell is filled with each piece in turn, and the rest is matched without
    // that piece. When pieces run out the loop is skipped and the result is kUnreachable.
    best = std::min(best, distance_[piece][cell] + Match(needs & (needs - 1), pieces ^ 1 << piece, starred));
  }
  return best;
}

int Estimator::LeastSlides(const ShapeCells& pieces, CellSet starred) {
  // A starless track is laid with the pieces that carry no star, and leaves the others where they lie.
  if (goal_ == Goal::Starless) {
    ShapeCells plain = pieces;
    for (CellSet& cells : plain) cells &= ~starred;
    return Costs(plain, 0);
  }
  return Costs(pieces, starred);
}

int Estimator::Costs(const ShapeCells& pieces, CellSet starred) {
  // These pointers are held while more entries are added, so matches_ must be a map that keeps its
  // values in place.
  std::array<const std::vector<int>*, kShapeCount> costs;
  for (int shape = 0; shape < kShapeCount; ++shape) {
    const std::uint64_t cells = pieces[shape];
    // The key packs the shape's cells above its starred cells, then multiplies by kShapeCount to
    // make room for the shape. Widening to 64 bits first keeps the shift from losing cells.
    const auto [known, isNew] =
        matches_.try_emplace((cells << kMaxCells | (cells & starred)) * kShapeCount + shape);
    if (isNew) {
      for (const Route& route : routes_) known->second.push_back(Match(route.needs[shape], cells, starred));
    }
    costs[shape] = &known->second;
  }

  // Stays kUnreachable when no route is left. A piece serves one shape only, so the costs of the
  // shapes can simply be added.
  int least = kUnreachable;
  for (std::size_t route = 0; route < routes_.size(); ++route) {
    int sum = 0;
    for (const std::vector<int>* cost : costs) sum += (*cost)[route];
    least = std::min(least, sum);
  }
  return least;
}

}  // namespace dozen::Wendary
