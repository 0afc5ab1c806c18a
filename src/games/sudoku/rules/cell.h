// What one cell of a board holds, which digits it takes, and when it counts as right.
#pragma once

#include <array>
#include <span>
#include <vector>

namespace dozen::Sudoku {

/// What became of a digit that was entered. The last three say where it would have repeated a given.
enum class Entry { Added, Removed, NotEditable, RepeatsInBox, RepeatsInColumn, RepeatsInRow };

/// The cells of a board point to one another, so they must stay in place and end together.
class Cell {
 public:
  using Mates = std::vector<Cell*>;
  static constexpr int kNoAnswer = -1;

  /// Column and row, from 1.
  int PosX = 0, PosY = 0;
  /// The other cells of its column, of its row and of its box.
  Mates anotherPosXList, anotherPosYList, anotherOnTheSameGridList;

  /// The given digit; 0 in a cell that the player fills.
  int topicValue = 0;
  /// 0 where the level has no solution.
  int solutionValue = 0;
  /// Whether the player may edit it: it is neither given nor hinted.
  bool IsNullGrid = false;
  /// In the order of their entry.
  std::vector<int> candidateNumberList;

  // Once for each board. The lists may include this cell.
  void InitCoordinate(int x, int y);
  void InitAnotherPosXListAndPosYList(std::span<Cell* const> board);
  void InitAnotherOnTheSameGridList(std::span<Cell* const> box);

  /// Box, column and row.
  std::array<const Mates*, 3> MateLists() const;

  /// Empties the cell and makes `given` its digit; 0 leaves it to the player.
  void Reset(int given);
  /// Adds a candidate, or removes it if it is there. Only givens stand in its way, never the player's digits.
  Entry Enter(int digit);
  /// Fills in the solution for good.
  void Reveal();

  /// The candidate, if there is exactly one; otherwise `kNoAnswer`.
  int GetAnswerValue() const;
  /// A board whose cells are all right is solved, whatever its stored solution says.
  bool IsRight() const;
  /// Whether this cell and `mates` hold one digit each, and all differ.
  bool Completes(const Mates& mates) const;

 private:
  int Digit() const { return topicValue != 0 ? topicValue : GetAnswerValue(); }
};

}  // namespace dozen::Sudoku
