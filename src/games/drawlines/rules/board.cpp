/*
 * Applies presses and moves to paths on a grid, and reports each as a `Step`. A press on a free
 * dot sets `currentLine_`, moves extend or cut back that line, and joining or releasing ends the
 * drag. Cells and lines record the same facts twice: a cell on a path is `currentlyUsed` and
 * carries the line's index. Paths are therefore shortened through RemoveElements(), which frees
 * the cells as well.
 */
#include "games/drawlines/rules/board.h"

#include <algorithm>
#include <utility>

namespace dozen::DrawLines {
namespace {

// A dot keeps its pair and its partner, which are set just once, in SettingUpPairs().
void ResetGridCell(GridCell& cell) {
  cell.currentlyUsed = false;
  if (cell.isEmpty) cell.gridLineIndex = cell.tragetIndex = kNone;
}

}  // namespace

std::vector<GridCell> BuildTheGrid(int rows, int columns) {
  std::vector<GridCell> cells(rows * columns);
  for (int index = 0; index < rows * columns; ++index) {
    GridCell& cell = cells[index];
    cell.index = index;
    // The column tests stop a row from running into the next: on a 5x5 grid, cell 4 borders 3 and
    // 9, but not 5.
    if (index % columns + 1 < columns) cell.adjacents.push_back(index + 1);
    if (index % columns > 0) cell.adjacents.push_back(index - 1);
    if (index / columns > 0) cell.adjacents.push_back(index - columns);
    if (index / columns + 1 < rows) cell.adjacents.push_back(index + columns);
  }
  return cells;
}

Board::Board(int rows, int columns, const Level& level) : gridCells_(BuildTheGrid(rows, columns)) {
  SettingUpPairs(level);
}

void Board::SettingUpPairs(const Level& level) {
  for (const DotsPair& pair : level.dotsPairs) {
    const int number = static_cast<int>(gridLines_.size());
    gridLines_.emplace_back().index = number;
    const auto place = [&](Dot dot, Dot partner) {
      GridCell& cell = gridCells_.at(dot.index);
      cell.isEmpty = false;
      cell.gridLineIndex = cell.elementPairIndex = number;
      cell.tragetIndex = partner.index;
    };
    place(pair.firstDot, pair.secondDot);
    place(pair.secondDot, pair.firstDot);
  }
}

Step Board::GridCellClickBegan(int index) {
  // With the unfinished path gone, a cell that is still used belongs to a completed line.
  Release();
  GridCell& cell = gridCells_.at(index);
  if (cell.currentlyUsed) {
    ClearPath(gridLines_[cell.gridLineIndex]);
    return Step::Wiped;
  }
  if (cell.isEmpty) return Step::Ignored;

  cell.currentlyUsed = true;
  currentLine_ = cell.gridLineIndex;
  gridLines_[currentLine_].path = {index};
  return Step::Began;
}

Step Board::GridCellClickMoved(int index) {
  if (currentLine_ == kNone) return Step::Ignored;
  Line& line = gridLines_[currentLine_];
  const GridCell& previous = gridCells_[line.path.back()];
  if (std::ranges::count(previous.adjacents, index) == 0) return Step::Ignored;

  GridCell& cell = gridCells_[index];
  if (cell.currentlyUsed && cell.gridLineIndex == line.index) {
    // Keeps the entered cell too: on the path 5, 0, 1, 2, going back to 0 gives 1 + 1 = 2 cells, 5
    // and 0.
    RemoveElements(line, std::ranges::find(line.path, index) - line.path.begin() + 1);
    return Step::CutBack;
  }
  // Wiping comes before the dot test, so a foreign dot blocks the way even though its line has
  // just been cleared.
  if (cell.currentlyUsed) ClearPath(gridLines_[cell.gridLineIndex]);
  if (!cell.isEmpty && index != previous.tragetIndex) return Step::Blocked;

  cell.currentlyUsed = true;
  cell.gridLineIndex = line.index;
  line.path.push_back(index);
  if (cell.isEmpty) {
    // Each new cell inherits the target, so the end of the path always knows which dot may
    // complete it.
    cell.tragetIndex = previous.tragetIndex;
    return Step::Grew;
  }
  line.completedLine = true;
  currentLine_ = kNone;
  return Step::Joined;
}

void Board::Release() {
  if (currentLine_ != kNone) ClearPath(gridLines_[std::exchange(currentLine_, kNone)]);
}

void Board::ClearAll() {
  Release();
  for (Line& line : gridLines_) ClearPath(line);
}

bool Board::IsComplete() const {
  // `all_of` is true for an empty list, so without the first test a level with no pairs would
  // count as solved.
  return !gridLines_.empty() && std::ranges::all_of(gridLines_, &Line::completedLine);
}

void Board::ClearPath(Line& line) {
  RemoveElements(line, 0);
  line.completedLine = false;
}

void Board::RemoveElements(Line& line, std::size_t kept) {
  for (; line.path.size() > kept; line.path.pop_back()) ResetGridCell(gridCells_[line.path.back()]);
}

}  // namespace dozen::DrawLines
