// A board in play: which cell has which region's colour, and how a stroke changes that.
#pragma once

#include "games/shikaku/rules/level.h"

namespace dozen::shikaku {

class Grid {
 public:
  static constexpr int kBlank = 0;

  /// Blank but for the clues.
  explicit Grid(Level level);

  const Level& levelData() const { return levelData_; }

  /// The region whose colour a cell has; `kBlank` for none, and off the board.
  int ColorAt(Cell cell) const;
  /// False for a clue's cell, which is never painted, and for one that has this colour already.
  bool Paint(Cell cell, int k);

  /// Whether region `k`, as it is painted now, is what its clue asks for.
  bool IsCorrect(int k) const;
  bool IsFull() const;

  /// Whether every cell of region `k`'s solution has its colour.
  bool CoversSolution(int k) const;
  /// The region that a tip shows: the largest that is not correct or, when all are and yet cells are blank,
  /// the largest that has strayed from the solution.
  int RegionForTip() const;

 private:
  /// Added to the state of a clue's cell.
  static constexpr int kClue = 100;

  int IndexOf(Cell cell) const { return cell.y * levelData_.gridSizeX + cell.x; }

  Level levelData_;
  std::vector<int> gridStates_;
};

/// The stroke of a finger. It keeps its colour and its place when the finger lifts.
class Brush {
 public:
  int currentColor() const { return currentColor_; }

  /// Takes up the colour of the cell, which is none on a blank one.
  void Press(const Grid& grid, Cell cell);
  /// Follows the finger if `cell` is next to the last one; returns whether that painted it.
  bool MoveTo(Grid& grid, Cell cell);

 private:
  int currentColor_ = Grid::kBlank;
  Cell last_{};
};

}  // namespace dozen::shikaku
