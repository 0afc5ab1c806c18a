/*
 * Keeps the passes in order beside a count for each way; `pushConnectedPath` and `Undo` change
 * both together, so they agree. The figure is solved once every way has its full count.
 */
#include "games/oneline/rules/drawing.h"

namespace dozen::OneLine {

std::optional<int> Drawing::Head() const {
  if (!isStarted()) return std::nullopt;
  return connetedPaths_.back().To(ways_);
}

bool Drawing::CheckForWins() const {
  for (int way = 0; way < std::ssize(ways_); ++way) {
    if (!isConnected(way)) return false;
  }
  return true;
}

bool Drawing::Allows(Pass pass) const {
  return !isConnected(pass.way) && (pass.fromStart || !ways_[pass.way].IsOneWay());
}

std::vector<Pass> Drawing::PassesFrom(int point) const {
  std::vector<Pass> passes;
  for (int way = 0; way < std::ssize(ways_); ++way) {
    // Assumes a run from the end when the way does not start here; the check of `From` then drops
    // ways that do not touch the point.
    const Pass pass{way, ways_[way].startingGridPosition == point};
    if (Allows(pass) && pass.From(ways_) == point) passes.push_back(pass);
  }
  return passes;
}

void Drawing::pushConnectedPath(Pass pass) {
  ++connectTime_[pass.way];
  connetedPaths_.push_back(pass);
}

std::optional<Pass> Drawing::Undo() {
  if (!isStarted() || CheckForWins()) return std::nullopt;
  const Pass pass = connetedPaths_.back();
  connetedPaths_.pop_back();
  --connectTime_[pass.way];
  return pass;
}

}  // namespace dozen::OneLine
