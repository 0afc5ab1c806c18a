#include "tools/levels/sudoku/generator.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>

#include "tools/levels/common/parallel.h"

namespace dozen::Sudoku {
namespace {

using levels::Rng;

/// A run of levels that need the same technique, while their givens thin out.
struct Stage {
  GameType type;
  int levels;
  Technique technique;
  int mostGivens, fewestGivens;
};

constexpr Stage kStages[] = {
    {GameType::Sudoku_Four, 16, Technique::LastCell, 12, 9},
    {GameType::Sudoku_Four, 54, Technique::SingleInBox, 8, 4},

    {GameType::Sudoku_Six, 8, Technique::LastCell, 28, 25},
    {GameType::Sudoku_Six, 62, Technique::SingleInBox, 24, 15},
    {GameType::Sudoku_Six, 35, Technique::SingleInLine, 14, 12},
    {GameType::Sudoku_Six, 15, Technique::SingleCandidate, 12, 11},
    {GameType::Sudoku_Six, 12, Technique::LockedCandidates, 11, 10},
    {GameType::Sudoku_Six, 8, Technique::Pairs, 10, 10},

    {GameType::Sudoku_Nine, 70, Technique::SingleInBox, 50, 34},
    {GameType::Sudoku_Nine, 35, Technique::SingleInLine, 33, 31},
    {GameType::Sudoku_Nine, 35, Technique::SingleCandidate, 30, 29},
    {GameType::Sudoku_Nine, 35, Technique::LockedCandidates, 28, 27},
    {GameType::Sudoku_Nine, 25, Technique::Pairs, 26, 25},
    {GameType::Sudoku_Nine, 10, Technique::TriplesAndWings, 25, 24},
};

constexpr int kMostAttempts = 1'000'000;

/// The difficulty of each level of a size.
std::vector<Difficulty> Plan(GameType type) {
  std::vector<Difficulty> plan;
  for (const Stage& stage : kStages) {
    if (stage.type != type) continue;
    const int steps = stage.mostGivens - stage.fewestGivens + 1;
    for (int i = 0; i < stage.levels; ++i)
      plan.push_back({stage.technique, stage.mostGivens - i * steps / stage.levels});
  }
  return plan;
}

std::vector<int> Shuffled(int first, int count, Rng& rng) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), first);
  rng.Shuffle(numbers);
  return numbers;
}

/// Fills `board` from `cell` on, at random, going back wherever it gets stuck.
bool Fill(const BoardSize& size, Digits& board, int cell, Rng& rng) {
  if (cell == size.CellCount()) return true;
  unsigned taken = 0;
  for (int other = 0; other < cell; ++other) {
    const bool sharesLine = other / size.side == cell / size.side || other % size.side == cell % size.side;
    if (sharesLine || size.BoxOf(other) == size.BoxOf(cell)) taken |= 1u << board[other];
  }
  for (const int digit : Shuffled(1, size.side, rng)) {
    board[cell] = digit;
    if (!(taken >> digit & 1) && Fill(size, board, cell + 1, rng)) return true;
  }
  return false;
}

int GivensOf(const Digits& topic) { return std::ssize(topic) - std::ranges::count(topic, 0); }

/// Empties cells for as long as the puzzle stays within `difficulty`: first in opposite pairs, which makes a
/// pleasing pattern, and then one by one.
Digits Dig(const BoardSize& size, Digits topic, Difficulty difficulty, Rng& rng) {
  const std::vector<int> order = Shuffled(0, size.CellCount(), rng);
  for (const bool inPairs : {true, false}) {
    for (const int cell : order) {
      const int opposite = size.CellCount() - 1 - cell;
      if (topic[cell] == 0 || (inPairs && cell > opposite)) continue;
      Digits fewer = topic;
      fewer[cell] = 0;
      if (inPairs) fewer[opposite] = 0;
      if (GivensOf(fewer) >= difficulty.givens && Solve(size, fewer, difficulty.technique))
        topic = std::move(fewer);
    }
  }
  return topic;
}

/// The tutorial points out that the top row lacks only its first cell, and enters a digit that is fixed.
SudokuLevel MakeFirstLevel(const BoardSize& size, Difficulty difficulty, Rng& rng) {
  for (;;) {
    SudokuLevel level = MakePuzzle(size, difficulty, rng);
    const int emptyInTopRow = std::count(level.Topic.begin(), level.Topic.begin() + size.side, 0);
    if (level.Topic[0] == 0 && emptyInTopRow == 1 && level.Solution[0] == size.tutorialDigit) return level;
  }
}

std::vector<SudokuLevel> MakeLevels(const BoardSize& size, const levels::Options& options) {
  const std::vector<Difficulty> plan = Plan(size.type);
  std::vector<SudokuLevel> made =
      levels::ParallelMap(options, std::string(size.name), std::ssize(plan), [&](int index, Rng& rng) {
        return index == 0 ? MakeFirstLevel(size, plan[index], rng) : MakePuzzle(size, plan[index], rng);
      });

  std::set<Digits> patterns;
  Rng rng(options.seed, size.side);
  for (int index = 0; index < std::ssize(made); ++index) {
    while (!patterns.insert(Pattern(size, made[index].Topic)).second)
      made[index] = MakePuzzle(size, plan[index], rng);
    made[index].ID = index + 1;
  }
  return made;
}

}  // namespace

SudokuLevel MakePuzzle(const BoardSize& size, Difficulty difficulty, Rng& rng) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    Digits solution(size.CellCount());
    Fill(size, solution, 0, rng);
    Digits topic = Dig(size, solution, difficulty, rng);
    if (GivensOf(topic) == difficulty.givens && Solve(size, topic).value().hardest == difficulty.technique) {
      return {.Topic = std::move(topic), .Solution = std::move(solution)};
    }
  }
  throw std::runtime_error("there seems to be no puzzle of a difficulty that is planned");
}

Digits Pattern(const BoardSize& size, const Digits& topic) {
  const int last = size.side - 1;
  // The eight turns and mirrors of a square, as where the cell at (row, column) goes. Those that swap rows
  // for columns keep the boxes whole only where the boxes are square.
  const auto moved = [&](int symmetry, int row, int column) {
    if (symmetry & 1) row = last - row;
    if (symmetry & 2) column = last - column;
    if (symmetry & 4) std::swap(row, column);
    return row * size.side + column;
  };
  const int symmetries = size.boxRows == size.boxColumns ? 8 : 4;
  Digits least;
  for (int symmetry = 0; symmetry < symmetries; ++symmetry) {
    Digits turned(topic.size());
    for (int cell = 0; cell < size.CellCount(); ++cell)
      turned[moved(symmetry, cell / size.side, cell % size.side)] = topic[cell];
    // Digits named in the order in which they first appear.
    std::map<int, int> names{{0, 0}};
    Digits pattern;
    for (const int digit : turned)
      pattern.push_back(names.try_emplace(digit, std::ssize(names)).first->second);
    if (least.empty() || pattern < least) least = std::move(pattern);
  }
  return least;
}

void GenerateLevels(const levels::Options& options) {
  for (const BoardSize& size : kBoardSizes) {
    levels::WriteAsset(options, "sudoku/" + std::string(size.levelFile) + ".json",
                       WriteLevels(size, MakeLevels(size, options)));
  }
}

}  // namespace dozen::Sudoku
