/*
 * Lays out the cells of either board once, in reading order, and describes each line by a start
 * and a step. After that only the filled flags change. Find relies on the order for its binary
 * search, and SetFilled on blockId being the cell's index, so cells must not be added, removed or
 * sorted later.
 */
#include "games/blocks/rules/grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace dozen::blocks {
namespace {

constexpr int kSquareSide = 10;
/// Cells from the hexagon's middle to its rim.
constexpr int kHexagonRadius = 4;

std::pair<int, int> ReadingOrder(Cell cell) { return {cell.rowId, cell.columnId}; }

}  // namespace

std::vector<Cell> CellsUnder(const BlockShape& shape, Cell anchor) {
  std::vector<Cell> cells;
  for (const auto [row, column] : shape.objectBlocksids) {
    cells.push_back({anchor.rowId + row, anchor.columnId + column});
  }
  return cells;
}

Grid::Grid(GameMode mode)
    : isHexagon_(mode == GameMode::hexa), side_(isHexagon_ ? 2 * kHexagonRadius + 1 : kSquareSide) {
  const int last = side_ - 1;
  for (int i = 0; i < side_; ++i) {
    for (int column = 0; column < side_; ++column) {
      // On the hexagon this leaves columns 0 to 4 in row 0, all nine in row 4 and columns 4 to 8
      // in row 8.
      if (isHexagon_ && std::abs(i - column) > kHexagonRadius) continue;
      blocks_.push_back({static_cast<int>(blocks_.size()), {i, column}});
    }
    rowList_.push_back({i, 0, 0, 1, last, last});
    column1List_.push_back({0, 1, i, 0, last, last});
    if (isHexagon_) {
      // These start on the left or top edge: i = 0 at row 4, column 0; i = 4 at the top left
      // corner; i = 8 at row 0, column 4.
      column2List_.push_back(
          {std::max(kHexagonRadius - i, 0), 1, std::max(i - kHexagonRadius, 0), 1, last, last});
    }
  }
}

const BlockData* Grid::Find(Cell cell) const {
  const auto found = std::ranges::lower_bound(
      blocks_, ReadingOrder(cell), {}, [](const BlockData& block) { return ReadingOrder(block.cell); });
  // The search ends at the first cell that is not before the one sought, which may be another cell
  // or the end. On the hexagon, row 0, column 5 lands on row 1, column 0, and so gives null.
  return found != blocks_.end() && found->cell == cell ? &*found : nullptr;
}

bool Grid::IsFilled(Cell cell) const {
  const BlockData* block = Find(cell);
  return block && block->isFilled;
}

bool Grid::CheckForEmptyBlocks(const BlockShape& shape, Cell BlockToCheck) const {
  return std::ranges::all_of(shape.objectBlocksids, [&](BlockShapeDetails offset) {
    const BlockData* block =
        Find({BlockToCheck.rowId + offset.rowID, BlockToCheck.columnId + offset.columnId});
    // A cell off the board blocks the shape just as a filled one does.
    return block && !block->isFilled;
  });
}

std::vector<Cell> Grid::PlacesFor(const BlockShape& shape) const {
  std::vector<Cell> places;
  for (const BlockData& block : blocks_) {
    if (CheckForEmptyBlocks(shape, block.cell)) places.push_back(block.cell);
  }
  return places;
}

std::vector<FullLine> Grid::FullLines() const {
  std::vector<FullLine> full;
  const auto collect = [&](const std::vector<RowColumnData>& lines, FullLine::Kind kind) {
    for (const RowColumnData& line : lines) {
      if (auto cells = CellsIfFull(line)) full.push_back({kind, std::move(*cells)});
    }
  };
  // The second list is empty on the square board and adds nothing there. A cell where two full
  // lines cross is listed in both.
  collect(column1List_, isHexagon_ ? FullLine::Kind::Diagonal : FullLine::Kind::Column);
  collect(column2List_, FullLine::Kind::Diagonal);
  collect(rowList_, FullLine::Kind::Row);
  return full;
}

std::optional<std::vector<Cell>> Grid::CellsIfFull(const RowColumnData& line) const {
  std::vector<Cell> cells;
  for (Cell at{line.RowStartIndex, line.columnStartIndex};
       at.rowId <= line.rowLastElement && at.columnId <= line.columnLastElement;
       at = {at.rowId + line.AddtoRow, at.columnId + line.AddtoColumn}) {
    const BlockData* block = Find(at);
    // Skipped rather than taken as the end: the hexagon's row 8 is walked from column 0, though
    // its first cell is in column 4.
    if (!block) continue;
    if (!block->isFilled) return std::nullopt;
    cells.push_back(at);
  }
  return cells;
}

}  // namespace dozen::blocks
