/*
 * Builds the fixed part of a level, its tiles and palette, apart from the pieces that move over
 * it, and answers questions about a position. Cells are numbered row by row, and colours become
 * palette indices, so stars, squares and teleports are matched by comparing integers. The queries
 * change nothing; those about pieces take them as arguments.
 */
#include "games/kelvaro/rules/board.h"

#include <algorithm>

namespace dozen::Kelvaro {
namespace {

int IndexIn(std::vector<Rgba>& palette, Rgba color) {
  for (int index = 0; index < std::ssize(palette); ++index) {
    // Equal colours share an index: red, blue, red gives 0, 1, 0.
    if (CompareRGB(palette[index], color)) return index;
  }
  palette.push_back(color);
  return static_cast<int>(palette.size()) - 1;
}

}  // namespace

Board::Board(const LevelData& level) : rows(level.rows), columns(level.columns), tiles(rows * columns) {
  for (int cell = 0; cell < rows * columns; ++cell) {
    const SquareBlocks& entry = level.levelSqs.at(cell);
    if (entry.block == FieldObjectTypes::Cell) {
      tiles[cell].blocked = entry.cellType == CellType::Blocked;
    } else if (entry.block == FieldObjectTypes::PushedSquare) {
      // The tile under a square keeps its default value. A piece's place in start follows the cell
      // order.
      start.push_back({cell, IndexIn(palette, entry.color), entry.direction});
    } else {
      tiles[cell] = {
          .type = entry.block, .color = IndexIn(palette, entry.color), .direction = entry.direction};
    }
  }
}

std::optional<int> Board::GetNextCell(Direction direction, int cellUnder) const {
  // Row and column are stepped separately so that a move can't wrap. With 4 columns, cell 7 is row
  // 1, column 3; a step right gives column 4 and no cell, instead of cell 8 in the next row.
  const int row = cellUnder / columns + (direction == Direction::Down) - (direction == Direction::Up);
  const int column = cellUnder % columns + (direction == Direction::Right) - (direction == Direction::Left);
  if (row < 0 || row >= rows || column < 0 || column >= columns) return std::nullopt;
  const int next = row * columns + column;
  if (next == cellUnder || tiles[next].blocked) return std::nullopt;
  return next;
}

std::optional<int> Board::GetSecondTeleport(int teleport) const {
  for (int cell = 0; cell < std::ssize(tiles); ++cell) {
    if (cell != teleport && IsTeleport(cell) && tiles[cell].color == tiles[teleport].color) return cell;
  }
  return std::nullopt;
}

bool Board::CoversStar(const Piece& piece) const {
  return tiles[piece.cell].type == FieldObjectTypes::Star && tiles[piece.cell].color == piece.color;
}

bool Board::IsSolved(const Pieces& pieces) const {
  const auto covered =
      std::ranges::count_if(pieces, [this](const Piece& piece) { return CoversStar(piece); });
  // A level without stars is never solved. The comparison relies on no two pieces sharing a cell,
  // as both would count for one star.
  return covered > 0 && covered == std::ranges::count(tiles, FieldObjectTypes::Star, &Tile::type);
}

std::optional<int> SquareOn(const Pieces& pieces, int cell) {
  const auto found = std::ranges::find(pieces, cell, &Piece::cell);
  if (found == pieces.end()) return std::nullopt;
  return static_cast<int>(found - pieces.begin());
}

}  // namespace dozen::Kelvaro
