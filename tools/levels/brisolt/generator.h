// Makes the four worlds of hexagon puzzles. A full run takes about six minutes on three threads.
#pragma once

#include <cstdint>

#include "games/brisolt/rules/level.h"
#include "tools/levels/common/options.h"
#include "tools/levels/common/rng.h"

namespace dozen::Brisolt {

/// The room that the play scene has, in board units; the tray's is measured before it is scaled down.
inline constexpr glm::vec2 kBoardRoom{590, 550}, kTrayRoom{1156, 625};

bool IsConnected(const Cells& cells);

/// Whether the board can be filled in some way that uses piece `id`.
bool HasSolutionWith(const GameLevel& level, int id);

/// What an exhaustive search finds. It fills one free slot at a time, with each piece in turn in each place
/// that covers it, and goes back after every full board.
struct Search {
  int solutions = 0;
  /// The pieces put down, which is how hard the board is to search.
  std::int64_t tries = 0;
};

/// Which free slot a search fills next. Each finds the same solutions, in a tree of another size.
enum class SlotOrder {
  RowFirst,         ///< The first by row, then column.
  ColumnFirst,      ///< The first by column, then row.
  Reversed,         ///< The last by row, then column.
  MostConstrained,  ///< The one that the fewest placings can still cover; the first by row among those.
};
Search SearchAll(const GameLevel& level, SlotOrder order = SlotOrder::RowFirst);

/// The median of the tries of `count` searches, each of which takes the free slots in an order of its own,
/// drawn from `rng`.
double MedianTriesInRandomOrders(const GameLevel& level, int count, levels::Rng& rng);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Brisolt
