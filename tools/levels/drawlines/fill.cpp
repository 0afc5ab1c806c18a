#include "tools/levels/drawlines/fill.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <vector>

namespace dozen::DrawLines {
namespace {

/// A bit for each cell, by its index. Grids have at most 11 by 11 cells.
__extension__ typedef unsigned __int128 Cells;
constexpr int kMostCells = 121;

int CountOf(Cells cells) {
  return std::popcount(static_cast<std::uint64_t>(cells)) +
         std::popcount(static_cast<std::uint64_t>(cells >> 64));
}
Cells Bit(int cell) { return Cells{1} << cell; }

/// A depth-first search that lays each path from its first dot, always going on with the pair that has the
/// fewest ways forward. It looks only at paths that never touch themselves, since a path that does could take
/// the short cut and use fewer cells; so a path beside its own far dot goes there at once.
class Search {
 public:
  Search(const Cover& cover, int side, std::int64_t maxSteps) : side_(side), stepsLeft_(maxSteps) {
    if (side * side > kMostCells) throw std::invalid_argument("the grid is too large to search");
    all_ = side * side == 128 ? ~Cells{0} : (Bit(side * side) - 1);
    for (int row = 0; row < side; ++row) {
      firstColumn_ |= Bit(row * side);
      lastColumn_ |= Bit(row * side + side - 1);
    }
    for (const Path& path : cover) {
      pairs_.push_back({path.front(), path.back(), Bit(path.front())});
      taken_ |= Bit(path.front()) | Bit(path.back());
    }
  }

  /// The fewest cells found with at most `limit`, or `limit + 1` when there are none.
  int Run(int limit, bool firstIsEnough) {
    limit_ = limit;
    best_ = limit + 1;
    firstIsEnough_ = firstIsEnough;
    Go();
    return best_;
  }

  bool GaveUp() const { return stepsLeft_ < 0; }

 private:
  struct Pair {
    int head, target;
    Cells path;  ///< The cells laid so far, the first dot among them.
    bool done = false;
  };

  Cells Spread(Cells cells) const {
    return (cells | (cells << 1 & ~firstColumn_) | (cells >> 1 & ~lastColumn_) | cells << side_ |
            cells >> side_) &
           all_;
  }

  /// Steps from `from` to `to` through free cells; 0 when there is no way.
  int Distance(int from, int to) const {
    const Cells open = (all_ & ~taken_) | Bit(to);
    Cells reached = Bit(from);
    for (int steps = 1;; ++steps) {
      const Cells next = Spread(reached) & (open | reached);
      if (next & Bit(to)) return steps;
      if (next == reached) return 0;
      reached = next;
    }
  }

  /// Where the pair's path may go next.
  Cells Moves(const Pair& pair) const {
    const Cells beside = Spread(Bit(pair.head)) & ~Bit(pair.head);
    if (beside & Bit(pair.target)) return Bit(pair.target);
    Cells moves = beside & ~taken_;
    // Not beside the path itself, other than beside the head.
    const Cells behind = pair.path & ~Bit(pair.head);
    for (Cells left = moves; left;) {
      const int cell = CountOf((left & -left) - 1);
      left &= left - 1;
      if (Spread(Bit(cell)) & behind) moves &= ~Bit(cell);
    }
    return moves;
  }

  void Go() {
    if (GaveUp() || (firstIsEnough_ && best_ <= limit_)) return;
    int least = CountOf(taken_), choice = -1, fewestMoves = 5;
    Cells choiceMoves = 0;
    for (int index = 0; index < std::ssize(pairs_); ++index) {
      const Pair& pair = pairs_[index];
      if (pair.done) continue;
      const int distance = Distance(pair.head, pair.target);
      if (distance == 0) return;
      least += distance - 1;
      const Cells moves = Moves(pair);
      const int count = CountOf(moves);
      if (count < fewestMoves) {
        fewestMoves = count;
        choice = index;
        choiceMoves = moves;
      }
    }
    if (least > std::min(limit_, best_ - 1)) return;
    if (choice < 0) {
      best_ = least;
      return;
    }

    Pair& pair = pairs_[choice];
    const Pair before = pair;
    // The nearest to the far dot first, so that short solutions come early and tighten the limit.
    std::vector<std::pair<int, int>> order;
    for (Cells left = choiceMoves; left; left &= left - 1) {
      const int cell = CountOf((left & -left) - 1);
      const int dx = std::abs(cell % side_ - pair.target % side_),
                dy = std::abs(cell / side_ - pair.target / side_);
      order.emplace_back(dx + dy, cell);
    }
    std::ranges::sort(order);
    for (const auto& [unused, cell] : order) {
      if (--stepsLeft_ < 0) return;
      pair.head = cell;
      pair.path |= Bit(cell);
      pair.done = cell == before.target;
      if (!pair.done) taken_ |= Bit(cell);
      Go();
      if (!pair.done) taken_ &= ~Bit(cell);
      pair = before;
      if (GaveUp() || (firstIsEnough_ && best_ <= limit_)) return;
    }
  }

  int side_;
  std::int64_t stepsLeft_;
  Cells all_ = 0, firstColumn_ = 0, lastColumn_ = 0;
  /// The dots and every cell on a path.
  Cells taken_ = 0;
  std::vector<Pair> pairs_;
  int limit_ = 0, best_ = 0;
  bool firstIsEnough_ = false;
};

}  // namespace

std::optional<int> FewestCells(const Cover& cover, int side, std::int64_t maxSteps) {
  Search search(cover, side, maxSteps);
  const int fewest = search.Run(side * side, false);
  if (search.GaveUp()) return std::nullopt;
  return fewest;
}

std::optional<bool> NeedsEveryCell(const Cover& cover, int side, std::int64_t maxSteps) {
  Search search(cover, side, maxSteps);
  const int cells = side * side;
  const bool leavesOneEmpty = search.Run(cells - 1, true) < cells;
  if (search.GaveUp()) return std::nullopt;
  return !leavesOneEmpty;
}

}  // namespace dozen::DrawLines
