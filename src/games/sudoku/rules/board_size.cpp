/*
 * Sorts all cells into rows, columns and boxes in a single pass, each cell going into three units.
 */
#include "games/sudoku/rules/board_size.h"

namespace dozen::Sudoku {

std::vector<Unit> BoardSize::Units() const {
  std::vector<Unit> units(3 * side);
  for (int cell = 0; cell < CellCount(); ++cell) {
    units[cell / side].push_back(cell);
    units[side + cell % side].push_back(cell);
    // On the board of 6, cell 20 is in row 3, column 2 and box 2, thus in units 3, 8 and 14.
    units[2 * side + BoxOf(cell)].push_back(cell);
  }
  return units;
}

}  // namespace dozen::Sudoku
