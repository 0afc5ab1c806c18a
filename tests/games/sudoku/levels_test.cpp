#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

#include "tools/levels/common/source_assets.h"
#include "tools/levels/sudoku/generator.h"

namespace dozen::Sudoku {
namespace {

std::vector<SudokuLevel> Load(const BoardSize& size) {
  return ParseLevels(size, levels::ReadSourceAsset("sudoku/" + std::string(size.levelFile) + ".json"));
}

int GivensOf(const Digits& topic) { return std::ssize(topic) - std::ranges::count(topic, 0); }

/// By trying every digit, so that it owes nothing to the solver that made the levels.
int CountSolutions(const BoardSize& size, Digits& board) {
  const int side = size.side, cells = size.CellCount();
  unsigned rows[9]{}, columns[9]{}, boxes[9]{};
  for (int cell = 0; cell < cells; ++cell) {
    for (unsigned* unit : {&rows[cell / side], &columns[cell % side], &boxes[size.BoxOf(cell)]})
      *unit |= 1u << board[cell];
  }
  int tightest = -1;
  unsigned taken = 0;
  for (int cell = 0; cell < cells; ++cell) {
    if (board[cell] != 0) continue;
    const unsigned here = rows[cell / side] | columns[cell % side] | boxes[size.BoxOf(cell)];
    if (std::popcount(here) <= std::popcount(taken)) continue;
    tightest = cell;
    taken = here;
  }
  if (tightest < 0) return 1;

  int count = 0;
  for (int digit = 1; digit <= side; ++digit) {
    board[tightest] = digit;
    if (!(taken >> digit & 1)) count += CountSolutions(size, board);
  }
  board[tightest] = 0;
  return count;
}

TEST(Levels, AreDistinctHaveOneSolutionAndNeverGetEasier) {
  for (const BoardSize& size : kBoardSizes) {
    std::set<Digits> patterns;
    Difficulty previous{Technique::LastCell, size.CellCount()};
    for (SudokuLevel& level : Load(size)) {
      SCOPED_TRACE(testing::Message() << size.name << " " << level.ID);
      EXPECT_TRUE(patterns.insert(Pattern(size, level.Topic)).second);
      EXPECT_EQ(CountSolutions(size, level.Topic), 1);

      const Reasoning reasoning = Solve(size, level.Topic).value();
      EXPECT_TRUE(!size.hasSolution || reasoning.solution == level.Solution);
      EXPECT_GE(reasoning.hardest, previous.technique);
      EXPECT_LE(GivensOf(level.Topic), previous.givens);
      previous = {reasoning.hardest, GivensOf(level.Topic)};
    }
  }
}

TEST(Levels, OfTheLargestSizeRunFromGentleToHard) {
  const BoardSize& size = SizeOf(GameType::Sudoku_Nine);
  const std::vector<SudokuLevel> levels = Load(size);
  EXPECT_GE(GivensOf(levels.front().Topic), 40);
  EXPECT_LE(GivensOf(levels.back().Topic), 25);
  EXPECT_FALSE(Solve(size, levels.back().Topic, Technique::Pairs));
}

TEST(Generator, KnowsAPuzzleTurnedMirroredOrWithItsDigitsRenamed) {
  const BoardSize& four = SizeOf(GameType::Sudoku_Four);
  const Digits puzzle{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 4, 0};
  const Digits turnedAndRenamed{0, 0, 0, 2, 0, 0, 3, 0, 1, 0, 0, 0, 0, 4, 0, 0};
  EXPECT_EQ(Pattern(four, turnedAndRenamed), Pattern(four, puzzle));
  EXPECT_NE(Pattern(four, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Pattern(four, puzzle));

  // A quarter turn would break the boxes of two rows by three columns, and a half turn keeps them.
  const BoardSize& six = SizeOf(GameType::Sudoku_Six);
  Digits corner(36), turned(36), halfTurned(36);
  corner[0] = corner[1] = turned[5] = turned[11] = halfTurned[35] = halfTurned[34] = 1;
  EXPECT_NE(Pattern(six, turned), Pattern(six, corner));
  EXPECT_EQ(Pattern(six, halfTurned), Pattern(six, corner));
}

TEST(Solver, NeitherGuessesNorAcceptsClashingGivens) {
  const BoardSize& size = SizeOf(GameType::Sudoku_Four);
  EXPECT_FALSE(Solve(size, {0, 0, 3, 4, 3, 4, 1, 2, 0, 0, 4, 3, 4, 3, 2, 1}));  // Two solutions.
  EXPECT_FALSE(Solve(size, {2, 2, 3, 4, 3, 4, 1, 2, 2, 1, 4, 3, 4, 3, 2, 1}));
}

TEST(Generator, MakesAPuzzleOfTheDifficultyThatItIsAskedFor) {
  const BoardSize& size = SizeOf(GameType::Sudoku_Six);
  levels::Rng rng(7);
  SudokuLevel level = MakePuzzle(size, {Technique::SingleInLine, 13}, rng);
  EXPECT_EQ(GivensOf(level.Topic), 13);
  EXPECT_EQ(CountSolutions(size, level.Topic), 1);
  EXPECT_FALSE(Solve(size, level.Topic, Technique::SingleInBox));
}

}  // namespace
}  // namespace dozen::Sudoku
