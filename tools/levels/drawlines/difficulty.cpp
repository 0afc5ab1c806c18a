#include "tools/levels/drawlines/difficulty.h"

#include <algorithm>
#include <limits>
#include <queue>

#include "games/drawlines/rules/board.h"

namespace dozen::DrawLines {
namespace {

constexpr int kRounds = 60;
constexpr int kStepCost = 10;

/// Lets every pair take its cheapest way, crossings allowed, and makes the cells that are fought over dearer
/// with each round, until the pairs have got out of each other's way.
class Router {
 public:
  Router(const Cover& cover, int side)
      : cover_(cover), grid_(BuildTheGrid(side, side)), users_(grid_.size()), tolls_(grid_.size()) {
    for (const Path& path : cover) grid_[path.front()].isEmpty = grid_[path.back()].isEmpty = false;
  }

  /// The level's own paths when it finds no others.
  Cover Solve() {
    Cover routes(cover_.size());
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t pair = 0; pair < routes.size(); ++pair) {
        for (const int cell : routes[pair]) --users_[cell];
        routes[pair] = CheapestWay(cover_[pair].front(), cover_[pair].back(), 1 + round);
        for (const int cell : routes[pair]) ++users_[cell];
      }
      if (std::ranges::max(users_) == 1) return routes;
      for (std::size_t cell = 0; cell < users_.size(); ++cell) tolls_[cell] += users_[cell] > 1 ? 4 : 0;
    }
    return cover_;
  }

 private:
  Path CheapestWay(int from, int to, int crossingCost) const {
    using Entry = std::pair<int, int>;  // Cost and cell.
    std::vector<int> costs(grid_.size(), std::numeric_limits<int>::max()), cameFrom(grid_.size(), kNone);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    open.emplace(costs[from] = 0, from);
    while (open.top().second != to) {
      const auto [cost, cell] = open.top();
      open.pop();
      for (const int next : grid_[cell].adjacents) {
        const int total = cost + kStepCost + tolls_[next] + crossingCost * users_[next];
        if ((!grid_[next].isEmpty && next != to) || total >= costs[next]) continue;
        cameFrom[next] = cell;
        open.emplace(costs[next] = total, next);
      }
    }
    Path way;
    for (int cell = to; cell != kNone; cell = cameFrom[cell]) way.push_back(cell);
    return way;
  }

  const Cover& cover_;
  std::vector<GridCell> grid_;
  std::vector<int> users_, tolls_;  ///< By cell.
};

}  // namespace

Rating Rate(const Cover& cover, int side) {
  double cells = 0, detours = 0;
  for (const Path& path : Router(cover, side).Solve()) {
    cells += path.size();
    detours += Detour(path, side);
  }
  return {.fill = cells / (side * side), .difficulty = (cells + detours) / cover.size()};
}

}  // namespace dozen::DrawLines
