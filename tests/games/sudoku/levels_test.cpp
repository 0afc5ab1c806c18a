/*
 * Checks the shipped level files, then the solver and the puzzle generator. A brute-force counter
 * confirms single solutions apart from Solve. Pattern serves as a puzzle's identity: the file test
 * uses it to find duplicates, and the generator test checks that symmetric boards share one
 * pattern while swaps that break the boxes change it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>
#include <span>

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
  // Bit d of a mask means that digit d stands in that unit. A blank sets bit 0 too, so an empty
  // cell's union has at least one bit and beats the initial taken of 0; tightest thus stays -1
  // only on a full board.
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
    // More digits taken means fewer to try: on a 4x4 board the mask 01111 leaves only 4. Ties keep
    // the earlier cell.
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
  // The blank is put back at each depth of the recursion, so the caller gets its board back as it
  // was and can go on to solve the same Topic.
  board[tightest] = 0;
  return count;
}

TEST(Levels, AreDistinctHaveOneSolutionAndNeverGetEasier) {
  for (const BoardSize& size : kBoardSizes) {
    std::set<Digits> patterns;
    Difficulty previous{Technique::LastCell, size.CellCount()};
    for (SudokuLevel& level : Load(size)) {
      SCOPED_TRACE(testing::Message() << size.name << " " << level.ID);
      // insert reports false when an equal pattern is already there, so a mere relabelling or half
      // turn of an earlier level counts as a repeat.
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
  // With techniques capped at Pairs the solver must give up, so the last level needs something
  // harder.
  EXPECT_FALSE(Solve(size, levels.back().Topic, Technique::Pairs));
}

/// The lines of `groups` groups of `each` in an order that keeps each group together.
std::vector<int> ShuffledInGroups(int groups, int each, levels::Rng& rng) {
  std::vector<int> groupOrder(groups), order;
  std::iota(groupOrder.begin(), groupOrder.end(), 0);
  rng.Shuffle(groupOrder);
  // With 2 groups of 3 this may give 5,3,4,0,2,1 but not 5,0,4,3,2,1, which would tear a box
  // apart.
  for (const int group : groupOrder) {
    std::vector<int> lines(each);
    std::iota(lines.begin(), lines.end(), group * each);
    rng.Shuffle(lines);
    order.insert(order.end(), lines.begin(), lines.end());
  }
  return order;
}

/// `topic` under a symmetry of the board chosen at random.
Digits Moved(const BoardSize& size, const Digits& topic, levels::Rng& rng) {
  const int side = size.side;
  const std::vector<int> rows = ShuffledInGroups(side / size.boxRows, size.boxRows, rng);
  const std::vector<int> columns = ShuffledInGroups(side / size.boxColumns, size.boxColumns, rng);
  // Swapping rows for columns keeps the boxes whole only when they are square.
  const bool swapped = size.boxRows == size.boxColumns && rng.Chance(0.5);
  std::vector<int> names(side + 1);
  // names[0] stays 0 and out of the shuffle, so blanks remain blanks.
  std::iota(names.begin() + 1, names.end(), 1);
  std::span digits = std::span(names).subspan(1);
  rng.Shuffle(digits);

  Digits moved(topic.size());
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const int from = rows[row] * side + columns[column];
      moved[swapped ? column * side + row : row * side + column] = names[topic[from]];
    }
  }
  return moved;
}

TEST(Generator, KnowsAPuzzleUnderEverySymmetryOfTheBoard) {
  levels::Rng rng(5);
  for (const BoardSize& size : kBoardSizes) {
    const std::vector<SudokuLevel> levels = Load(size);
    for (const int id : {1, 2, 60, 70}) {
      SCOPED_TRACE(testing::Message() << size.name << " " << id);
      const Digits& topic = levels[id - 1].Topic;
      for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(Pattern(size, Moved(size, topic, rng)), Pattern(size, topic));

      // Rows that trade places across bands are another puzzle, and so are columns across stacks.
      Digits rowsSwapped = topic, columnsSwapped = topic;
      for (int i = 0; i < size.side; ++i) {
        // On the six by six board this trades rows 0 and 2, and the next line columns 0 and 3: the
        // first lines of neighbouring bands and stacks.
        std::swap(rowsSwapped[i], rowsSwapped[size.boxRows * size.side + i]);
        std::swap(columnsSwapped[i * size.side], columnsSwapped[i * size.side + size.boxColumns]);
      }
      EXPECT_NE(Pattern(size, rowsSwapped), Pattern(size, topic));
      EXPECT_NE(Pattern(size, columnsSwapped), Pattern(size, topic));
    }
  }

  // Swapping rows for columns would break the boxes of two rows by three columns.
  const BoardSize& six = SizeOf(GameType::Sudoku_Six);
  Digits corner(36), turned(36), halfTurned(36);
  // corner has its pair in R1C1 and R1C2. A quarter turn stands it in R1C6 and R2C6, a half turn
  // lays it in R6C6 and R6C5.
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
  // Failing under this cap shows that the puzzle needs more than SingleInBox.
  EXPECT_FALSE(Solve(size, level.Topic, Technique::SingleInBox));
}

}  // namespace
}  // namespace dozen::Sudoku
