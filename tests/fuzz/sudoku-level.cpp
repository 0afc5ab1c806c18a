// A Sudoku level file, read as each of the three sizes: refused with an exception, or levels that fit it.
#include <exception>

#include "games/sudoku/rules/level.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Sudoku;

namespace {

// The count must match exactly, and 0 is allowed as a blank: with a side of 9, the digits 0 to 9
// pass and 10 does not.
bool Fits(const BoardSize& size, const Digits& digits) {
  if (std::ssize(digits) != size.CellCount()) return false;
  for (const int digit : digits) {
    if (digit < 0 || digit > size.side) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  for (const BoardSize& board : kBoardSizes) {
    std::vector<SudokuLevel> levels;
    try {
      levels = ParseLevels(board, fuzz::Text(data, size));
    } catch (const std::exception&) {
      // A refusal holds for this size only; the same bytes are still tried as the next.
      continue;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const SudokuLevel& level = levels[i];
      // The ids follow the order in the list without gaps: index 0 has id 1.
      fuzz::Expect(level.ID == static_cast<int>(i) + 1, "ids run from 1");
      fuzz::Expect(Fits(board, level.Topic), "a puzzle has a digit or a blank for each cell");
      fuzz::Expect(board.hasSolution ? Fits(board, level.Solution) : level.Solution.empty(),
                   "a solution is there when the size has them, and fits the board");
    }
    // Compares the number of levels. It stands outside the `try`, so written text that is refused
    // ends the run.
    fuzz::Expect(ParseLevels(board, WriteLevels(board, levels)).size() == levels.size(),
                 "levels read back as they were written");
  }
  return 0;
}
