// Grows separate trees of pipe over a grid.
#pragma once

#include <optional>
#include <vector>

#include "games/pipes/rules/pipe.h"
#include "tools/levels/common/rng.h"

namespace dozen::Plumber {

/// One pipe of one tree. Two that share a cell pass each other.
struct Segment {
  glm::ivec2 cell;
  int tree;
  Pipe pipe;

  bool IsLeaf() const { return pipe.open.count() == 1; }
};

struct PlumbingPlan {
  glm::ivec2 size;
  /// For each tree, the most loose ends that it may have.
  std::vector<int> leaves;
  int cells;
  bool mayCross;
};

/// None when the trees got stuck before they had covered the cells.
std::optional<std::vector<Segment>> GrowPlumbing(const PlumbingPlan& plan, levels::Rng& rng);

}  // namespace dozen::Plumber
