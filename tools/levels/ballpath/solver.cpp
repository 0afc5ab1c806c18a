/*
 * Searches for the fewest slides on a board whose whole position is packed into one 64-bit number,
 * so that positions are cheap to copy, hash and compare. Both searches take a position, look for a
 * finished track in it, and otherwise try each slide, keeping a set of positions already met.
 * `Solve` goes best first and traces the moves back through its list of visits;
 * `FewestToStarlessTrack` goes layer by layer up to a limit and gives only a count. In both, an
 * estimate that is never too high prunes or orders the work.
 */
#include "tools/levels/ballpath/solver.h"

#include <algorithm>
#include <memory_resource>
#include <queue>
#include <unordered_set>

#include "games/ballpath/rules/const.h"
#include "games/ballpath/rules/track.h"
#include "tools/levels/ballpath/routes.h"
#include "tools/levels/common/search.h"

namespace dozen::Wendary {
namespace {

/// For each cell, four bits that say which of the level's different tiles lies there.
using Position = std::uint64_t;
constexpr int kBitsPerCell = 4;
// Sixteen cells of four bits fill the 64 exactly, and at most 16 tiles mean at most 16 kinds,
// numbered 0 to 15.
constexpr Position kCellMask = (1 << kBitsPerCell) - 1;

// Starts from the empty cells, since a tile can only slide into one; `to - step` is the neighbour
// that would move in.
void ForEachMove(int size, const TileLookup& tileAt, auto visit) {
  for (int index = 0; index < size * size; ++index) {
    const Cell to{index % size, index / size};
    if (tileAt(to)) continue;
    for (const Path side : kSides) {
      const Cell step = GetPathVector(side);
      if (CanSlide(to - step, step, size, tileAt)) visit(Move{to - step, to});
    }
  }
}

/// One set of tiles, put into one position after another.
class Positions {
 public:
  // Equal tiles share a kind, so swapping them gives the same position and the search does not
  // tell them apart. Tiles A, B, A become kinds 0, 1, 0, packed as 0x010.
  Positions(const Level& level, Goal goal) : level_(level), estimator_(level, goal) {
    for (int index = 0; index < std::ssize(level.maps); ++index) {
      const TileP& tile = level.maps[index];
      const Position kind = std::ranges::find(kinds_, tile) - kinds_.begin();
      if (kind == kinds_.size()) {
        kinds_.push_back(tile);
        const bool isPiece = tile.type == TileType::Normal && !tile.paths.empty();
        shapes_.push_back(isPiece ? ShapeOf(tile.paths.at(0), tile.paths.at(1)) : kNoShape);
      }
      first_ |= kind << index * kBitsPerCell;
    }
  }

  Position First() const { return first_; }

  // The result points into `kinds_` and keeps `this`, so it must not outlive this object. Null
  // stands for an empty cell as well as one off the board.
  TileLookup Lookup(Position position) const {
    return [this, position](Cell cell) -> const TileP* {
      if (!IsOnBoard(cell, level_.size)) return nullptr;
      const TileP& tile = kinds_[KindAt(position, level_.IndexOf(cell))];
      return tile.type == TileType::None ? nullptr : &tile;
    };
  }

  Position After(Position position, Move move) const {
    const int from = level_.IndexOf(move.from), to = level_.IndexOf(move.to);
    // Xor with the difference turns each kind into the other: with 5 in cell 0 and 0 in cell 1,
    // 0x05 ^ 0x05 ^ 0x50 gives 0x50.
    const Position swap = KindAt(position, from) ^ KindAt(position, to);
    return position ^ swap << from * kBitsPerCell ^ swap << to * kBitsPerCell;
  }

  int LeastSlides(Position position) {
    ShapeCells pieces{};
    CellSet starred = 0;
    for (int index = 0; index < std::ssize(level_.maps); ++index) {
      const Position kind = KindAt(position, index);
      // Tiles without a shape are left out, and so are any stars on them.
      if (shapes_[kind] == kNoShape) continue;
      pieces[shapes_[kind]] |= 1 << index;
      starred |= kinds_[kind].hasStar << index;
    }
    return estimator_.LeastSlides(pieces, starred);
  }

 private:
  static constexpr int kNoShape = -1;
  static Position KindAt(Position position, int index) {
    return position >> index * kBitsPerCell & kCellMask;
  }

  const Level& level_;
  Estimator estimator_;
  std::vector<TileP> kinds_;
  std::vector<int> shapes_;
  Position first_ = 0;
};

}  // namespace

std::vector<Move> LegalMoves(const Level& level) {
  std::vector<Move> moves;
  ForEachMove(
      level.size, [&](Cell cell) { return level.TileAt(cell); }, [&](Move move) { moves.push_back(move); });
  return moves;
}

void Apply(Level& level, Move move) {
  std::swap(level.maps.at(level.IndexOf(move.from)), level.maps.at(level.IndexOf(move.to)));
}

// Best first. A slide changes the estimate by one at most, so a position is first taken up at its true depth.
std::optional<std::vector<Move>> Solve(const Level& level, std::size_t maxPositions) {
  if (level.maps.size() > kMaxCells) throw std::invalid_argument("the board is too large to search");
  const Cell start = level.Find(TileType::Start).value(), goal = level.Find(TileType::Goal).value();
  Positions positions(level, Goal::Winning);

  std::vector<levels::Visit<Position, Move>> visits{{positions.First()}};
  // The most promising first, and of those the newest: the estimate of the whole way negated, and the visit.
  std::priority_queue<std::pair<int, int>> open;
  open.emplace(0, 0);
  // Declared before the set, so that it outlives it. The set only grows, so nothing is lost by
  // freeing its memory all at once.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_set<Position> done(&arena);

  while (!open.empty() && done.size() < maxPositions) {
    const int index = open.top().second;
    open.pop();
    const auto visit = visits[index];  // A copy, because the list grows below.
    // A position can be queued from several parents before it is taken up; the later copies are
    // dropped here.
    if (!done.insert(visit.state).second) continue;

    const TileLookup tileAt = positions.Lookup(visit.state);
    if (const auto track = FindTrack(start, goal, tileAt)) {
      // This track ends the level without a win, so no slide is tried from here.
      if (level.mode == LevelMode::Star && CountStars(*track, tileAt) < Const::kMaxStars) continue;
      return levels::MovesTo(visits, index);
    }
    ForEachMove(level.size, tileAt, [&](Move move) {
      const Position next = positions.After(visit.state, move);
      if (done.contains(next)) return;
      const int rest = positions.LeastSlides(next);
      if (rest >= Estimator::kUnreachable) return;
      // At depth 2 with an estimate of 3 the key is -6, which comes out ahead of -7.
      // `visits.size()` is the index that the next line fills, so the order of the two matters.
      open.emplace(-(visit.depth + 1 + rest), visits.size());
      visits.push_back({next, visit.depth + 1, index, move});
    });
  }
  return {};
}

std::optional<int> FewestToStarlessTrack(const Level& level, int limit) {
  const Cell start = level.Find(TileType::Start).value(), goal = level.Find(TileType::Goal).value();
  Positions positions(level, Goal::Starless);
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_set<Position> seen(&arena);
  seen.insert(positions.First());
  std::vector<Position> layer{positions.First()}, next;
  for (int depth = 0; depth <= limit && !layer.empty(); ++depth) {
    for (const Position position : layer) {
      const TileLookup tileAt = positions.Lookup(position);
      if (const auto track = FindTrack(start, goal, tileAt)) {
        if (CountStars(*track, tileAt) == 0) return depth;
        continue;  // Any track ends the level.
      }
      // Positions at the limit are still checked for a track, but not expanded.
      if (depth == limit) continue;
      ForEachMove(level.size, tileAt, [&](Move move) {
        // Breadth first, a position is first met at its true depth, so one that is too far then stays so.
        const Position after = positions.After(position, move);
        // With a limit of 5, a position reached from depth 2 with an estimate of 3 would need 6
        // and is dropped.
        if (seen.insert(after).second && depth + 1 + positions.LeastSlides(after) <= limit)
          next.push_back(after);
      });
    }
    layer.swap(next);
    next.clear();
  }
  return {};
}

}  // namespace dozen::Wendary
