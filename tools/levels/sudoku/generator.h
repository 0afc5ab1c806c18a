// Makes the Sudoku levels of all three sizes. A full run takes about ten seconds on three threads.
#pragma once

#include "tools/levels/common/options.h"
#include "tools/levels/common/rng.h"
#include "tools/levels/sudoku/solver.h"

namespace dozen::Sudoku {

struct Difficulty {
  /// The hardest technique that the puzzle needs.
  Technique technique;
  int givens;
};

/// Where the givens of a puzzle stand.
enum class Layout {
  Symmetric,  ///< Mostly in pairs opposite each other, which makes a pleasing pattern.
  Free,       ///< Anywhere, which some puzzles need.
};

/// A puzzle of exactly that difficulty, with its solution and no id. Throws when it finds none.
SudokuLevel MakePuzzle(const BoardSize& size, Difficulty difficulty, levels::Rng& rng,
                       Layout layout = Layout::Symmetric);

/// The same for two puzzles that are one under the symmetries of the board: the bands in any order and the
/// rows of each band in any order, the same for the stacks and their columns, rows and columns swapped where
/// the boxes are square, and the digits called differently.
Digits Pattern(const BoardSize& size, const Digits& topic);

/// Writes the three level files. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Sudoku
