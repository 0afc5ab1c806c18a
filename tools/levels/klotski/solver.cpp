#include "tools/levels/klotski/solver.h"

#include <cstdint>
#include <stdexcept>
#include <tuple>

#include "games/klotski/rules/sliding.h"
#include "tools/levels/common/search.h"

namespace dozen::Klotski {
namespace {

/// Where each bar stands on its own line, a few bits for each.
using Position = std::uint64_t;
constexpr int kBitsPerBar = 3;
constexpr int kMaxBars = 64 / kBitsPerBar;

constexpr glm::ivec2 kFinalPush{1, 0};

/// One set of bars, put into one position after another.
class Board {
 public:
  explicit Board(const Layout& layout)
      : layout_(layout), red_(std::ranges::find_if(layout.bars, &BarInfo::IsRed) - layout.bars.begin()) {
    if (red_ == BarCount()) throw std::invalid_argument("there is no red bar");
    if (BarCount() > kMaxBars) throw std::invalid_argument("there are too many bars to search");
    for (int index = 0; index < BarCount(); ++index) {
      const BarInfo& bar = layout.bars[index];
      start_ += bar.pos[bar.Axis()] * Unit(index);
    }
  }

  Position Start() const { return start_; }
  Move FinalPush() const { return {red_, kFinalPush}; }

  const Layout& At(Position position) {
    for (BarInfo& bar : layout_.bars) {
      bar.pos[bar.Axis()] = position % (1 << kBitsPerBar);
      position >>= kBitsPerBar;
    }
    return layout_;
  }

  bool IsOnePushFromSolved(Position position) {
    return IsSolvingMove(At(position), layout_.bars[red_], kFinalPush);
  }

  /// The `expand` of a search: every slide that stays on the board, so that each can be taken back.
  auto Slides() {
    return [this](Position position, auto reach) {
      At(position);
      for (int index = 0; index < BarCount(); ++index) {
        const BarInfo& bar = layout_.bars[index];
        const int axis = bar.Axis();
        const Limit limit = SlidingLimit(layout_, bar);
        const int last = std::min(limit.upper + 1, layout_.matrix) - bar.size[axis];
        for (int cell = limit.lower; cell <= last; ++cell) {
          Move move{.bar = index};
          move.amount[axis] = cell - bar.pos[axis];
          if (cell != bar.pos[axis]) reach(move, position + move.amount[axis] * Unit(index));
        }
      }
    };
  }

 private:
  /// What a slide of bar `index` by one cell adds to a position.
  static Position Unit(int index) { return Position{1} << (index * kBitsPerBar); }
  int BarCount() const { return std::ssize(layout_.bars); }

  Layout layout_;
  int red_;
  Position start_ = 0;
};

/// Every position that can be reached from `starts`, nearest first.
auto Explore(Board& board, const std::vector<Position>& starts) {
  return levels::BreadthFirst<Position, Move>(starts, board.Slides(), [](Position) { return false; });
}

}  // namespace

std::optional<std::vector<Move>> Solve(const Layout& layout) {
  Board board(layout);
  auto moves = levels::ShortestPath<Position, Move>(
      board.Start(), board.Slides(), [&](Position position) { return board.IsOnePushFromSolved(position); });
  if (moves) moves->push_back(board.FinalPush());
  return moves;
}

std::optional<Level> HardestInCluster(const Layout& layout, int maxPositions) {
  Board board(layout);
  std::vector<Position> goals;
  int count = 0;
  levels::BreadthFirst<Position, Move>({board.Start()}, board.Slides(), [&](Position position) {
    if (board.IsOnePushFromSolved(position)) goals.push_back(position);
    return ++count > maxPositions;
  });
  if (goals.empty() || count > maxPositions) return std::nullopt;

  const auto farthest = Explore(board, goals).back();
  return Level{board.At(farthest.state), farthest.depth + 1};
}

std::string ClusterId(const Layout& layout) {
  // Bars on one line cannot pass each other, so this order is the same in every position of a cluster.
  Layout sorted = layout;
  std::ranges::sort(sorted.bars, {}, [](const BarInfo& bar) {
    return std::tuple(bar.Axis(), bar.pos[1 - bar.Axis()], bar.pos[bar.Axis()]);
  });
  NameBarsInOrder(sorted);

  Board board(sorted);
  Position lowest = board.Start();
  for (const auto& visit : Explore(board, {board.Start()})) lowest = std::min(lowest, visit.state);
  return WriteLevel({board.At(lowest)});
}

void NameBarsInOrder(Layout& layout) {
  char letter = 'a';
  for (BarInfo& bar : layout.bars) {
    if (!bar.IsRed()) bar.key = letter++;
  }
}

}  // namespace dozen::Klotski
