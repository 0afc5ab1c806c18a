// Makes the four worlds of hexagon puzzles. A full run takes about 25 seconds on four threads.
#pragma once

#include <cstdint>

#include "games/brisolt/rules/level.h"
#include "tools/levels/common/options.h"

namespace dozen::Brisolt {

/// The room that the play scene has, in board units; the tray's is measured before it is scaled down.
inline constexpr glm::vec2 kBoardRoom{590, 550}, kTrayRoom{1156, 625};

bool IsConnected(const Cells& cells);

/// Whether the board can be filled in some way that uses piece `id`.
bool HasSolutionWith(const GameLevel& level, int id);

/// What one fixed, exhaustive search finds: it fills the free slot that comes first by row and then column,
/// with each piece in turn in each place that covers it, and goes back after every full board.
struct Search {
  int solutions = 0;
  /// The pieces put down, which is how hard the board is to search.
  std::int64_t tries = 0;
};
Search SearchAll(const GameLevel& level);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Brisolt
