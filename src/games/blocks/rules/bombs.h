// When bombs appear, and when one goes off.
#pragma once

#include <span>
#include <vector>

#include "games/blocks/rules/grid.h"

namespace dozen::blocks {

// A new bomb's counter is one of these or between them.
inline constexpr int kShortestFuse = 6, kLongestFuse = 9;

struct BombModedetails {
  Cell block;
  int counter = 0;  ///< Drops left before it explodes.
  int number = 0;   ///< The counter that it was placed with, which is the one that is saved.
};

/// How many bombs join the `live` ones after drop number `totalMoves`.
int NewBombCount(int totalMoves, int live);

/// The filled cells that carry no bomb, in reading order.
std::vector<Cell> BombCandidates(const Grid& grid, std::span<const BombModedetails> bombs);

/// Lowers each counter in turn. Stops, and returns true, at the first that runs out.
bool CountDown(std::span<BombModedetails> bombs);

}  // namespace dozen::blocks
