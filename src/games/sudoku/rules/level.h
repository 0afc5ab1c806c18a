// The puzzles, and the files that hold them.
//
// A file is a JSON array with one object for each level: its "id", and its cells as text, row by row, with a
// blank or "0" for an empty one. The text is "topic" on a size without solutions, and otherwise "question",
// with "answer" beside it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/sudoku/rules/board_size.h"

namespace dozen::Sudoku {

/// One digit for each cell; 0 for an empty one.
using Digits = std::vector<int>;

struct SudokuLevel {
  int ID = 0;
  Digits Topic;
  /// Empty unless the size `hasSolution`.
  Digits Solution;
};

/// The levels in the order of their ids, which run from 1. Throws a `std::exception` that says what is wrong.
std::vector<SudokuLevel> ParseLevels(const BoardSize& size, std::string_view json);
std::string WriteLevels(const BoardSize& size, const std::vector<SudokuLevel>& levels);

}  // namespace dozen::Sudoku
