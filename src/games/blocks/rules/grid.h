// The cells of a board: where a shape fits, and which lines are full.
#pragma once

#include <optional>
#include <vector>

#include "games/blocks/rules/shapes.h"

namespace dozen::blocks {

/// Rows count from the top.
struct Cell {
  int rowId = 0;
  int columnId = 0;
  bool operator==(const Cell&) const = default;
};

struct BlockData {
  int blockId = 0;  ///< Its place in `Grid::BlockList`.
  Cell cell;
  bool isFilled = false;
};

/// A line across the board: it steps on from its start while it is within its last row and column.
struct RowColumnData {
  int RowStartIndex, AddtoRow, columnStartIndex, AddtoColumn, rowLastElement, columnLastElement;
};

struct FullLine {
  enum class Kind { Row, Column, Diagonal };
  Kind kind;
  std::vector<Cell> cells;
};

/// The cells that `shape` covers with its anchor on `anchor`, whether the board has them or not.
std::vector<Cell> CellsUnder(const BlockShape& shape, Cell anchor);

/// Ten by ten, or the hexagon of 61 cells: nine by nine less two opposite corners.
class Grid {
 public:
  explicit Grid(GameMode mode);

  int TotalRows() const { return side_; }
  int TotalColumns() const { return side_; }
  /// In reading order.
  const std::vector<BlockData>& BlockList() const { return blocks_; }

  /// Null for a pair of numbers that is no cell.
  const BlockData* Find(Cell cell) const;
  bool IsFilled(Cell cell) const;
  /// `cell` must be on the board.
  void SetFilled(Cell cell, bool filled) { blocks_[Find(cell)->blockId].isFilled = filled; }

  /// Whether `shape` fits with its anchor on `BlockToCheck`.
  bool CheckForEmptyBlocks(const BlockShape& shape, Cell BlockToCheck) const;
  /// Every anchor on which `shape` fits, in reading order.
  std::vector<Cell> PlacesFor(const BlockShape& shape) const;

  /// In the order in which they clear: columns or diagonals, then rows.
  std::vector<FullLine> FullLines() const;

 private:
  std::optional<std::vector<Cell>> CellsIfFull(const RowColumnData& line) const;

  bool isHexagon_;
  int side_;
  std::vector<BlockData> blocks_;
  /// The square board's columns; on the hexagon they run down to the left.
  std::vector<RowColumnData> column1List_;
  /// The hexagon's lines that run down to the right.
  std::vector<RowColumnData> column2List_;
  std::vector<RowColumnData> rowList_;
};

}  // namespace dozen::blocks
