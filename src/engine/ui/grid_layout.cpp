/*
 * Places a node's active children in a grid of equal cells and sizes the node to fit.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace dozen {

Vec2 GridLayout::SizeFor(int count) const {
  // Rounds the rows up: 7 cells in 3 columns take 3 rows.
  const Vec2 cells(columns, (count + columns - 1) / columns);
  // The last cell has no spacing after it; the clamp keeps an empty grid from a negative height.
  return glm::max(cells * (cell + spacing) - spacing, 0.f);
}

Vec2 GridLayout::CellCentre(int index) const {
  // Rows go downwards, which is negative y.
  return (Vec2(index % columns, index / columns) * (cell + spacing) + cell / 2.f) * Vec2{1, -1};
}

void GridLayout::Arrange(Node& parent) const {
  int count = 0;
  for (Node* child : parent.Children()) {
    // Skipped children do not advance `count`, so they leave no gaps.
    if (child->IsActiveSelf() && !child->IsDestroyed())
      child->AnchorAt(Anchor::kTopLeft, CellCentre(count++)).SetSize(cell);
  }
  parent.SetSize(SizeFor(count));
}

}  // namespace dozen
