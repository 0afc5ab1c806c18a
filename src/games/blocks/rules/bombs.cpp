/*
 * Holds the arithmetic of bomb mode as plain functions that keep no state: the caller owns the
 * bombs and passes them in.
 */
#include "games/blocks/rules/bombs.h"

#include <algorithm>

namespace dozen::blocks {

int NewBombCount(int totalMoves, int live) {
  constexpr int kDropsBetweenBombs = 5, kMostLive = 10;
  constexpr int kSinglyUntil = 50, kInPairsUntil = 100;
  if (totalMoves % kDropsBetweenBombs != 0) return 0;
  const int wanted = totalMoves <= kSinglyUntil ? 1 : totalMoves <= kInPairsUntil ? 2 : 3;
  // The room left under the limit caps the number wanted: at move 105 with 8 live, 3 are wanted
  // but 2 join. With 10 or more live the result is 0.
  return std::clamp(kMostLive - live, 0, wanted);
}

std::vector<Cell> BombCandidates(const Grid& grid, std::span<const BombModedetails> bombs) {
  std::vector<Cell> cells;
  for (const BlockData& block : grid.BlockList()) {
    if (block.isFilled && std::ranges::count(bombs, block.cell, &BombModedetails::block) == 0) {
      cells.push_back(block.cell);
    }
  }
  return cells;
}

bool CountDown(std::span<BombModedetails> bombs) {
  for (BombModedetails& bomb : bombs) {
    // Bombs after the one that runs out keep their counters unlowered.
    if (--bomb.counter == 0) return true;
  }
  return false;
}

}  // namespace dozen::blocks
