/*
 * Decides what may slide, follows the open sides from the start to the goal, and rates the result.
 * Tiles are reached through a lookup function, so the same walk serves a parsed level and any
 * other holder of tiles.
 */
#include "games/ballpath/rules/track.h"

#include <algorithm>

namespace dozen::Wendary {
namespace {

bool IsOpen(const TileP& tile, Path side) { return std::ranges::count(tile.paths, side) > 0; }

}  // namespace

bool CanSlide(Cell from, Cell step, int size, const TileLookup& tileAt) {
  const TileP* tile = tileAt(from);
  // The lookup is null off the board too, so without the bounds test a tile could slide over the
  // edge.
  return tile && tile->type == TileType::Normal && IsOnBoard(from + step, size) && !tileAt(from + step);
}

std::optional<Path> ExitOf(const TileP& tile, Path entry) {
  if (!IsOpen(tile, entry)) return {};
  // Searched from the end: with sides up, left and right, entering by up leaves by right, and
  // entering by right leaves by left.
  const auto exit = std::find_if(tile.paths.rbegin(), tile.paths.rend(), [&](Path p) { return p != entry; });
  if (exit == tile.paths.rend()) return {};
  return *exit;
}

std::optional<std::vector<Cell>> FindTrack(Cell start, Cell goal, const TileLookup& tileAt) {
  std::vector<Cell> track{start};
  for (std::optional<Path> out = tileAt(start)->paths.at(0); out;) {
    const Cell cell = track.back() + GetPathVector(*out);
    const TileP* tile = tileAt(cell);
    // Refusing a visited cell also guarantees an end, since each round adds a new one.
    if (!tile || std::ranges::count(track, cell) > 0) break;
    track.push_back(cell);
    // Leaving a cell to the right means entering the next by its left, hence the opposite side.
    if (cell == goal && IsOpen(*tile, Opposite(*out))) return track;
    out = ExitOf(*tile, Opposite(*out));
  }
  return {};
}

std::optional<std::vector<Cell>> FindTrack(const Level& level) {
  return FindTrack(level.Find(TileType::Start).value(), level.Find(TileType::Goal).value(),
                   [&](Cell cell) { return level.TileAt(cell); });
}

int CountStars(const std::vector<Cell>& track, const TileLookup& tileAt) {
  return std::ranges::count_if(track, [&](Cell cell) { return tileAt(cell)->hasStar; });
}

int Rating(const Level& level, int moves, int starsCollected) {
  if (level.mode == LevelMode::Star) return starsCollected;
  if (moves <= level.targetMove) return 3;
  // Whole numbers avoid rounding: with a target of 9, 12 moves give 36 <= 36 and two stars, 13
  // give 39 and one.
  return 3LL * moves <= 4LL * level.targetMove ? 2 : 1;
}

}  // namespace dozen::Wendary
