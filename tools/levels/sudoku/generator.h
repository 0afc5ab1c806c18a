// Makes the Sudoku levels of all three sizes. A full run takes about five seconds on four threads.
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

/// A puzzle of exactly that difficulty, with its solution and no id. Throws when it finds none.
SudokuLevel MakePuzzle(const BoardSize& size, Difficulty difficulty, levels::Rng& rng);

/// The same for two puzzles that differ only by a rotation or a mirror that keeps the boxes whole, and in
/// what their digits are called.
Digits Pattern(const BoardSize& size, const Digits& topic);

/// Writes the three level files. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Sudoku
