// The grid, its pairs of dots and the rules by which paths are drawn on it.
#pragma once

#include <vector>

#include "games/drawlines/rules/level.h"

namespace dozen::DrawLines {

/// In place of a cell, pair or line.
inline constexpr int kNone = -1;

struct GridCell {
  int index = 0;
  bool isEmpty = true;         ///< It holds no dot.
  bool currentlyUsed = false;  ///< It lies on a path.
  int tragetIndex = kNone;     ///< A dot's partner, or the dot that the path through the cell is heading for.
  int gridLineIndex = kNone;
  int elementPairIndex = kNone;  ///< Of its dot.
  std::vector<int> adjacents;    ///< Right, left, up and down, as far as they exist.
};

/// The path of one pair.
struct Line {
  int index = 0;
  std::vector<int> path;  ///< Cells, beginning with the dot that was pressed.
  bool completedLine = false;
};

/// What a press or a move came to.
enum class Step {
  Ignored,
  Began,    ///< A path starts at the pressed dot.
  Wiped,    ///< The pressed line is gone.
  Grew,     ///< By an empty cell.
  CutBack,  ///< To the cell that was entered again.
  Blocked,  ///< By another pair's dot, whose line is gone.
  Joined,
};

/// Free cells with their neighbours, in reading order.
std::vector<GridCell> BuildTheGrid(int rows, int columns);

class Board {
 public:
  Board() = default;
  Board(int rows, int columns, const Level& level);

  const std::vector<GridCell>& gridCells() const { return gridCells_; }
  /// By pair.
  const std::vector<Line>& gridLines() const { return gridLines_; }
  /// The line that is being dragged, or null.
  const Line* currentLine() const { return currentLine_ == kNone ? nullptr : &gridLines_[currentLine_]; }

  Step GridCellClickBegan(int index);
  /// Entering another line wipes it. A cell that is not beside the end of the path is ignored.
  Step GridCellClickMoved(int index);
  /// Ends the drag; a path that has not reached its partner disappears.
  void Release();
  void ClearAll();

  /// Every pair is joined. Empty cells may remain.
  bool IsComplete() const;

 private:
  void SettingUpPairs(const Level& level);
  void ClearPath(Line& line);
  /// Frees all but the first `kept` cells of the path.
  void RemoveElements(Line& line, std::size_t kept);

  std::vector<GridCell> gridCells_;
  std::vector<Line> gridLines_;
  int currentLine_ = kNone;
};

}  // namespace dozen::DrawLines
