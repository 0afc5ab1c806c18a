#include "tools/levels/drawlines/cover.h"

#include <algorithm>
#include <cmath>

#include "games/drawlines/rules/board.h"

namespace dozen::DrawLines {
namespace {

constexpr int kShortestPath = 3;
constexpr int kChangesPerCell = 500;

/// Starts with a path on every cell. At each change the end of one path bites into a neighbour and takes one
/// side of it, or all of it while there are too many paths.
class Weaver {
 public:
  Weaver(int side, int pairs, double winding)
      : side_(side), pairs_(pairs), winding_(winding), grid_(BuildTheGrid(side, side)) {
    for (const GridCell& cell : grid_) {
      paths_.push_back({cell.index});
      owners_.push_back(cell.index);
    }
  }

  void TryChange(levels::Rng& rng) {
    const int taker = rng.Below(paths_.size());
    if (rng.Chance(0.5)) std::ranges::reverse(paths_[taker]);
    const int bitten = rng.Pick(grid_[paths_[taker].back()].adjacents);
    const int giver = owners_[bitten];
    if (giver == taker) return;
    if (rng.Chance(0.5)) std::ranges::reverse(paths_[giver]);

    Path rest = paths_[giver];
    const auto bite = std::ranges::find(rest, bitten);
    Path grown = paths_[taker];
    if (Contacts(bite, rest.end(), taker) > 1) return;
    grown.insert(grown.end(), bite, rest.end());
    rest.erase(bite, rest.end());

    if (rest.empty()) {
      if (std::ssize(paths_) <= pairs_) return;
    } else if (const double gain = Worth(grown) + Worth(rest) - Worth(paths_[taker]) - Worth(paths_[giver]);
               gain < 0 && !rng.Chance(std::exp(gain))) {
      return;
    }
    paths_[taker] = std::move(grown);
    paths_[giver] = std::move(rest);
    std::erase(paths_, Path{});
    for (int path = 0; path < std::ssize(paths_); ++path) {
      for (const int cell : paths_[path]) owners_[cell] = path;
    }
  }

  std::optional<Cover> Result() const {
    const auto isShort = [](const Path& path) { return std::ssize(path) < kShortestPath; };
    if (std::ssize(paths_) != pairs_ || std::ranges::any_of(paths_, isShort)) return std::nullopt;
    return paths_;
  }

 private:
  /// The edges that a stretch of cells shares with the path `other`.
  int Contacts(Path::const_iterator from, Path::const_iterator to, int other) const {
    int contacts = 0;
    for (; from != to; ++from) {
      for (const int beside : grid_[*from].adjacents) contacts += owners_[beside] == other;
    }
    return contacts;
  }

  /// Stubs count against a cover. The root favours several detours over a single huge one.
  double Worth(const Path& path) const {
    constexpr double kStubCosts[] = {0, 5, 3.5, 1};
    const double cost = path.size() < std::size(kStubCosts) ? kStubCosts[path.size()] : 0;
    return 2 * winding_ * std::sqrt(Detour(path, side_)) - cost;
  }

  int side_, pairs_;
  double winding_;
  std::vector<GridCell> grid_;
  Cover paths_;
  std::vector<int> owners_;  ///< By cell.
};

}  // namespace

int Detour(const Path& path, int side) {
  const int from = path.front(), to = path.back();
  return static_cast<int>(path.size()) - 1 - std::abs(from / side - to / side) -
         std::abs(from % side - to % side);
}

std::optional<Cover> MakeCover(int side, int pairs, double winding, levels::Rng& rng) {
  Weaver weaver(side, pairs, winding);
  for (int change = 0; change < kChangesPerCell * side * side; ++change) weaver.TryChange(rng);
  return weaver.Result();
}

}  // namespace dozen::DrawLines
