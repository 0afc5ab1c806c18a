// The cells of one board as the player sees them. It shows `GameData::grid`, and decides nothing.
#pragma once

#include "engine/graphics/panel.h"
#include "games/shikaku/rules/grid.h"

namespace dozen::shikaku {

/// Draws the tray that joins the cells of each region, so that regions differ by more than their colour.
/// The board is centred on its node, and about `kSide` units wide or tall.
class BoardView : public Graphic {
 public:
  static constexpr float kSide = 3.95f;

  /// Adds the cells, which pop in one after another.
  void Build(const Level& level);

  Vec2 Extent() const;
  Vec2 CentreOf(Cell cell) const;
  /// The cell under a point of the screen. The gaps between cells count as theirs.
  std::optional<Cell> CellAt(Vec2 screen) const;

  void ShowPaint(Cell cell, int k);
  /// Returns whether this has newly lit the star of region `k`.
  bool ShowStar(int k, bool lit);

  /// Puts a spot of the region's colour on each cell of its solution, until `HideTip`.
  void ShowTip(int k);
  void HideTip();
  /// Has a hand trace a region over and over; with none, puts the hand away.
  void Demonstrate(std::optional<int> k);
  void Celebrate();

  void Paint(Painter& painter, const Rect& rect) override;
  bool StaysInRect() const override { return false; }

 private:
  struct CellView {
    Cell cell;
    Ref<Panel> frame, face;
    int region = Grid::kBlank;
  };

  CellView& ViewOf(Cell cell) { return cells_.at(cell.y * level_.gridSizeX + cell.x); }
  Vec2 Middle() const;
  float Pitch() const;
  void AddCell(Cell cell);

  Level level_;
  /// Of a cell, against one of a board of five by five.
  float scale_ = 1;
  std::vector<CellView> cells_;
  std::vector<Ref<Node>> stars_;
  Ref<Node> tip_, hand_;
  std::optional<int> demonstrated_;
};

}  // namespace dozen::shikaku
