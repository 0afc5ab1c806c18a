// The grid: flat-topped hexagons, whose odd columns stand half a cell higher than the even ones.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace dozen::Brisolt {

/// Column and row.
using Cell = glm::ivec2;
using Cells = std::vector<Cell>;

// A tile, in board units.
inline constexpr float EDGE_SIZE = 42, WIDTH = 84, HEIGHT = 72.744f;

/// Of a cell's centre.
glm::vec2 GetLocalPosition(Cell cell);

/// Where `tiles` lie once they have been moved, keeping their shape, so that the first is on `centre`.
Cells GetMatchPositions(const Cells& tiles, Cell centre);

std::array<Cell, 6> NeighboursOf(Cell cell);
bool Contains(const Cells& cells, Cell cell);

/// The box around the centres of some cells, which are not none.
struct Extent {
  glm::vec2 min, max;

  glm::vec2 Centre() const { return (min + max) / 2.f; }
  /// With the tiles' own size.
  glm::vec2 Size() const { return max - min + glm::vec2(WIDTH, HEIGHT); }
};
Extent ExtentOf(const Cells& cells);

}  // namespace dozen::Brisolt
