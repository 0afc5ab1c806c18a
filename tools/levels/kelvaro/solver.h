// Searches the positions that taps can lead to.
#pragma once

#include <optional>
#include <vector>

#include "games/kelvaro/rules/board.h"

namespace dozen::Kelvaro {

/// The squares to tap, in order.
using Taps = std::vector<int>;

/// A shortest solution; none when there is none. Throws `std::length_error` when it cannot tell among
/// `maxPositions` positions.
std::optional<Taps> Solve(const Board& board, int maxPositions = 1000000);

/// Where the squares can be brought to stand, and the fewest taps that leave those colours on those cells.
struct Ending {
  Pieces pieces;
  Taps taps;
};

/// The endings on cells that are empty in `level`, and so could hold stars, that take most taps without
/// taking more than `maxTaps`. None when the search needs more than `maxPositions` positions.
std::vector<Ending> FarthestEndings(const LevelData& level, int maxTaps, int maxPositions);

}  // namespace dozen::Kelvaro
