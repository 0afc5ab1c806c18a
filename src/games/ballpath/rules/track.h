// What may slide, where the track leads, and what a solution earns.
#pragma once

#include <functional>

#include "games/ballpath/rules/level.h"

namespace dozen::Wendary {

/// The tile on a cell; null for an empty cell and for one off the board.
using TileLookup = std::function<const TileP*(Cell)>;

/// Whether the tile on `from` is one that slides, and the cell one `step` away is free.
bool CanSlide(Cell from, Cell step, int size, const TileLookup& tileAt);

/// The side by which the track leaves `tile` after coming in by `entry`: the last of its other sides. None
/// when it is closed towards `entry` or has no other side.
std::optional<Path> ExitOf(const TileP& tile, Path entry);

/// The cells from `start` to `goal`. None when the track breaks off, has no exit or runs in a loop.
std::optional<std::vector<Cell>> FindTrack(Cell start, Cell goal, const TileLookup& tileAt);
std::optional<std::vector<Cell>> FindTrack(const Level& level);

int CountStars(const std::vector<Cell>& track, const TileLookup& tileAt);

/// In star mode the stars collected. In classic mode three within the target, two within four thirds of it,
/// else one.
int Rating(const Level& level, int moves, int starsCollected);

}  // namespace dozen::Wendary
