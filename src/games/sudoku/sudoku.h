// Sudoku: fill a board of 4x4, 6x6 or 9x9 cells so that no row, column or box holds a digit twice.
#pragma once

namespace dozen::Sudoku {

/// Lists the game's scene and templates.
void Register();

}  // namespace dozen::Sudoku
