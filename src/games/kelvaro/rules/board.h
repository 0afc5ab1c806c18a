// A level as the rules see it. Cells are numbered in reading order.
#pragma once

#include <optional>
#include <vector>

#include "games/kelvaro/rules/level_data.h"

namespace dozen::Kelvaro {

/// One square, at one moment.
struct Piece {
  int cell = 0;
  int color = 0;  ///< An index into `Board::palette`.
  Direction direction = Direction::Right;

  bool operator==(const Piece&) const = default;
};

/// All the squares, in the reading order of their starting cells.
using Pieces = std::vector<Piece>;

/// What lies on a cell and never moves.
struct Tile {
  FieldObjectTypes type = FieldObjectTypes::Cell;
  bool blocked = false;
  int color = 0;
  Direction direction = Direction::Right;
};

struct Board {
  Board() = default;
  /// `level` has an entry for each of its cells.
  explicit Board(const LevelData& level);

  int rows = 0, columns = 0;
  std::vector<Tile> tiles;
  std::vector<Rgba> palette;  ///< No two are the same colour.
  Pieces start;

  /// None at the edge and before a blocked cell.
  std::optional<int> GetNextCell(Direction direction, int cellUnder) const;
  /// The cell of the first other teleport of the same colour.
  std::optional<int> GetSecondTeleport(int teleport) const;

  bool IsTeleport(int cell) const { return tiles[cell].type == FieldObjectTypes::Teleport; }
  bool CoversStar(const Piece& piece) const;
  /// Whether every star lies under a square of its colour. A board with no star is never solved.
  bool IsSolved(const Pieces& pieces) const;
};

/// The index of the square that stands on `cell`.
std::optional<int> SquareOn(const Pieces& pieces, int cell);

}  // namespace dozen::Kelvaro
