// The line drawn so far on a figure, and where it may go next.
#pragma once

#include <optional>
#include <vector>

#include "games/oneline/rules/level.h"

namespace dozen::OneLine {

/// Ways are named by their index, points by their grid number.
class Drawing {
 public:
  explicit Drawing(std::vector<Ways> ways = {}) : ways_(std::move(ways)), connectTime_(ways_.size()) {}

  const std::vector<Ways>& ways() const { return ways_; }
  /// Every pass made, the latest last.
  const std::vector<Pass>& connetedPaths() const { return connetedPaths_; }
  bool isStarted() const { return !connetedPaths_.empty(); }
  /// The point that the line has reached; none before the first pass.
  std::optional<int> Head() const;

  /// The passes made along a way.
  int connectTime(int way) const { return connectTime_[way]; }
  /// Whether it has been passed as often as it demands.
  bool isConnected(int way) const { return connectTime_[way] >= ways_[way].Passes(); }
  bool CheckForWins() const;

  /// Whether the way is still open, and open in that direction.
  bool Allows(Pass pass) const;
  std::vector<Pass> PassesFrom(int point) const;

  /// `pass` is one that is allowed, and leaves the head.
  void pushConnectedPath(Pass pass);
  /// Takes the last pass back and returns it. None when there is none, and once the figure is solved.
  std::optional<Pass> Undo();

 private:
  std::vector<Ways> ways_;
  std::vector<int> connectTime_;
  std::vector<Pass> connetedPaths_;
};

}  // namespace dozen::OneLine
