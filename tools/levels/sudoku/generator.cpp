#include "tools/levels/sudoku/generator.h"

#include <algorithm>
#include <array>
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

/// Empties cells for as long as the puzzle stays within `difficulty`: in a symmetric layout first in opposite
/// pairs, and then one by one.
Digits Dig(const BoardSize& size, Digits topic, Difficulty difficulty, Layout layout, Rng& rng) {
  const std::vector<int> order = Shuffled(0, size.CellCount(), rng);
  for (const bool inPairs : {true, false}) {
    if (inPairs && layout == Layout::Free) continue;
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

/// Every order of `groups` groups of `each` lines, numbered from 0, that keeps each group together: the
/// groups in any order, and the lines of each group in any order.
std::vector<std::vector<int>> OrdersInGroups(int groups, int each) {
  std::vector<int> groupOrder(groups), lineOrder(each);
  std::iota(groupOrder.begin(), groupOrder.end(), 0);
  std::iota(lineOrder.begin(), lineOrder.end(), 0);
  std::vector<std::vector<int>> insideOrders;
  do insideOrders.push_back(lineOrder);
  while (std::ranges::next_permutation(lineOrder).found);

  std::vector<std::vector<int>> orders;
  do {
    // Which order each group takes inside, counted like the digits of a number.
    for (std::vector<int> inside(groups);;) {
      std::vector<int>& order = orders.emplace_back();
      for (int place = 0; place < groups; ++place) {
        for (const int line : insideOrders[inside[place]]) order.push_back(groupOrder[place] * each + line);
      }
      int place = 0;
      while (place < groups && ++inside[place] == std::ssize(insideOrders)) inside[place++] = 0;
      if (place == groups) break;
    }
  } while (std::ranges::next_permutation(groupOrder).found);
  return orders;
}

/// The least form of a grid, read row by row, with its columns in one order, among the orders of its rows
/// that keep the bands whole, and with its digits named in the order in which they first appear. Lowers
/// `least` to it, if it is less.
class LeastForm {
 public:
  LeastForm(const BoardSize& size, const Digits& grid, const std::vector<int>& columns, Digits& least)
      : size_(size), grid_(grid), columns_(columns), least_(least) {}

  /// Takes the next row: of those that may come next, each that gives the least beginning.
  void Extend() {
    const int side = size_.side, taken = std::ssize(form_) / side;
    if (taken == side) {
      if (least_.empty() || form_ < least_) least_ = form_;
      return;
    }
    // A band begins with any row of a band not yet begun, and goes on with the other rows of its own.
    const int band = taken % size_.boxRows == 0 ? -1 : rows_[taken - 1] / size_.boxRows;
    std::vector<int> best;
    Digits bestRow;
    for (int row = 0; row < side; ++row) {
      const bool bandStarted =
          std::ranges::any_of(rows_, [&](int r) { return r / size_.boxRows == row / size_.boxRows; });
      if (band >= 0 ? row / size_.boxRows != band || std::ranges::count(rows_, row) > 0 : bandStarted)
        continue;
      Names names = names_;
      const Digits renamed = Renamed(row, names);
      if (best.empty() || renamed < bestRow) {
        best.clear();
        bestRow = renamed;
      }
      if (renamed == bestRow) best.push_back(row);
    }

    form_.insert(form_.end(), bestRow.begin(), bestRow.end());
    // No completion of a beginning greater than that of the least form so far can be less.
    const auto length = std::ssize(form_);
    if (least_.empty() ||
        !std::lexicographical_compare(least_.begin(), least_.begin() + length, form_.begin(), form_.end())) {
      for (const int row : best) {
        const Names before = names_;
        Renamed(row, names_);
        rows_.push_back(row);
        Extend();
        rows_.pop_back();
        names_ = before;
      }
    }
    form_.resize(length - side);
  }

 private:
  /// For each digit, its new name; 0 until it has one.
  struct Names {
    std::array<int, 10> of{};
    int count = 0;
  };

  Digits Renamed(int row, Names& names) const {
    Digits renamed;
    for (const int column : columns_) {
      const int digit = grid_[row * size_.side + column];
      if (digit != 0 && names.of[digit] == 0) names.of[digit] = ++names.count;
      renamed.push_back(names.of[digit]);
    }
    return renamed;
  }

  const BoardSize& size_;
  const Digits& grid_;
  const std::vector<int>& columns_;
  Digits& least_;
  Digits form_;
  std::vector<int> rows_;
  Names names_;
};

std::vector<SudokuLevel> MakeLevels(const BoardSize& size, const levels::Options& options) {
  const std::vector<Difficulty> plan = Plan(size.type);
  std::vector<SudokuLevel> made =
      levels::ParallelMap(options, std::string(size.name), std::ssize(plan), [&](int index, Rng& rng) {
        return index == 0 ? MakeFirstLevel(size, plan[index], rng) : MakePuzzle(size, plan[index], rng);
      });

  // A level that copies an earlier one is made anew, after many tries in a free layout, which some small
  // boards need for enough puzzles of a difficulty.
  constexpr int kSymmetricTries = 1000;
  std::set<Digits> patterns;
  std::vector<int> copies;
  for (int index = 0; index < std::ssize(made); ++index) {
    if (!patterns.insert(Pattern(size, made[index].Topic)).second) copies.push_back(index);
  }
  Rng rng(options.seed, size.side);
  for (const int index : copies) {
    for (int tries = 0;; ++tries) {
      if (tries == kSymmetricTries * 10)
        throw std::runtime_error("too few different puzzles of a difficulty");
      made[index] =
          MakePuzzle(size, plan[index], rng, tries < kSymmetricTries ? Layout::Symmetric : Layout::Free);
      if (patterns.insert(Pattern(size, made[index].Topic)).second) break;
    }
  }
  for (int index = 0; index < std::ssize(made); ++index) made[index].ID = index + 1;
  return made;
}

}  // namespace

SudokuLevel MakePuzzle(const BoardSize& size, Difficulty difficulty, Rng& rng, Layout layout) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    Digits solution(size.CellCount());
    Fill(size, solution, 0, rng);
    Digits topic = Dig(size, solution, difficulty, layout, rng);
    if (GivensOf(topic) == difficulty.givens && Solve(size, topic).value().hardest == difficulty.technique) {
      return {.Topic = std::move(topic), .Solution = std::move(solution)};
    }
  }
  throw std::runtime_error("there seems to be no puzzle of a difficulty that is planned");
}

Digits Pattern(const BoardSize& size, const Digits& topic) {
  const bool squareBoxes = size.boxRows == size.boxColumns;
  Digits least;
  for (const bool swapped : {false, true}) {
    if (swapped && !squareBoxes) break;
    Digits grid = topic;
    if (swapped) {
      for (int cell = 0; cell < size.CellCount(); ++cell)
        grid[cell % size.side * size.side + cell / size.side] = topic[cell];
    }
    for (const std::vector<int>& columns : OrdersInGroups(size.BoxesAcross(), size.boxColumns))
      LeastForm(size, grid, columns, least).Extend();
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
