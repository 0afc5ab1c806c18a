// Rows and columns of equal cells.
#pragma once

#include "engine/node.h"

namespace dozen {

struct GridLayout {
  int columns = 1;
  Vec2 cell{};
  Vec2 spacing{};

  /// The room that `count` cells take.
  Vec2 SizeFor(int count) const;
  /// The centre of a cell, counted in reading order, from the grid's top left corner.
  Vec2 CellCentre(int index) const;

  /// Sizes `parent` to hold its active children and puts them in the cells, in reading order.
  void Arrange(Node& parent) const;
};

}  // namespace dozen
