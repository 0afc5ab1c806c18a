// What the player sees of a board: its cells, dots and lines.
#pragma once

#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/node.h"
#include "games/drawlines/rules/board.h"

namespace dozen::DrawLines {

inline Color ToColor(Rgba color) {
  return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
          static_cast<float>(color.a)};
}

/// Sits on the grid, whose children "GridTopPivot" and "GridBottomPivot" mark the corners of the board. The
/// cells go under "Contents" and the lines under "GridLines".
class BoardView : public Component {
 public:
  /// Together, a line's share of a cell's width.
  float cellContentScaleFactor = 0.6f, gridLineWidthFactor = 0.5f;
  /// Of the colour behind a joined path.
  float gridCellTopBackgroundAlpha = 0.5f;

  /// Replaces what there is with a grid that has no paths.
  void Build(int rows, int columns, const Level& level);
  /// Follows `board`, animating what has changed.
  void Show(const Board& board);
  /// Makes both dots of a pair swell.
  void Beckon(int pair);
  /// A wave across the solved board.
  void Celebrate();
  /// Hides or shows every cell and line.
  void SetVisible(bool visible);

  /// The visible cell at a point of the screen.
  std::optional<int> CellAt(Vec2 screen) const;
  /// In the grid's units, as is the next.
  Vec2 CentreOf(int cell) const;
  Vec2 CellSize() const { return cellSize_; }
  Color LineColor(int pair) const { return ToColor(pairs_.at(pair).content.lineColor); }

 private:
  struct Pair {
    DotsPair content;
    std::vector<Ref<Node>> dots;
    Ref<Node> line;
    std::vector<Ref<Node>> linePieces;  ///< One between each two cells of the path.
    Line shown;
  };

  void AddPair(const DotsPair& content, bool numbered);
  void ShowPath(Pair& pair, const std::vector<int>& path);
  void AddPiece(Pair& pair, int from, int to);
  void ShowJoined(const Pair& pair);
  void ShowParted(const Pair& pair);

  int columns_ = 1;
  Vec2 topLeft_{}, cellSize_{};
  std::vector<Ref<Node>> cells_;
  std::vector<Pair> pairs_;
};

}  // namespace dozen::DrawLines
