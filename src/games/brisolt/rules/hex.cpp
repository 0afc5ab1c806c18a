/*
 * Places cells of the hexagonal grid in board units and moves groups of them without bending their
 * shape. Cell arithmetic alone is not enough, since a step sideways changes row or not depending
 * on the column's parity.
 */
#include "games/brisolt/rules/hex.h"

#include <algorithm>
#include <glm/common.hpp>

namespace dozen::Brisolt {
namespace {

// The lowest bit also serves negative columns, where `column % 2` would give -1.
bool IsOdd(int column) { return (column & 1) != 0; }

}  // namespace

glm::vec2 GetLocalPosition(Cell cell) {
  return {(1.5f * cell.x + 1) * EDGE_SIZE, (cell.y + (IsOdd(cell.x) ? 1 : 0.5f)) * HEIGHT};
}

Cells GetMatchPositions(const Cells& tiles, Cell centre) {
  const bool parityChanges = IsOdd(centre.x - tiles.front().x);
  Cells cells;
  for (const Cell tile : tiles) {
    Cell offset = tile - tiles.front();
    // Between an even and an odd column, tiles an odd number of columns away must shift by a row.
    // Moving (0,0), (1,0) to centre (1,0) turns the offset (1,0) into (1,1), so the second tile
    // lands on (2,1), still half a cell above the first.
    if (parityChanges && IsOdd(offset.x)) offset.y += IsOdd(centre.x) ? 1 : -1;
    cells.push_back(centre + offset);
  }
  return cells;
}

std::array<Cell, 6> NeighboursOf(Cell cell) {
  const int upper = cell.y + (IsOdd(cell.x) ? 1 : 0);
  return {Cell{cell.x, cell.y + 1}, {cell.x + 1, upper},     {cell.x + 1, upper - 1},
          {cell.x, cell.y - 1},     {cell.x - 1, upper - 1}, {cell.x - 1, upper}};
}

bool Contains(const Cells& cells, Cell cell) { return std::ranges::find(cells, cell) != cells.end(); }

Extent ExtentOf(const Cells& cells) {
  // Seeded from the first cell, so that the origin does not stretch the box; `cells` must not be
  // empty.
  Extent extent{GetLocalPosition(cells.front()), GetLocalPosition(cells.front())};
  for (const Cell cell : cells) {
    extent = {glm::min(extent.min, GetLocalPosition(cell)), glm::max(extent.max, GetLocalPosition(cell))};
  }
  return extent;
}

}  // namespace dozen::Brisolt
