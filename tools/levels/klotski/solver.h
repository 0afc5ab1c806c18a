// Searches the positions of a Klotski board. What may move, and what wins, is for the game's rules to say.
//
// A cluster is all the positions that sliding bars on the board can turn into each other: one puzzle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/klotski/rules/level.h"

namespace dozen::Klotski {

/// One drag.
struct Move {
  int bar = 0;              ///< An index into `Layout::bars`.
  glm::ivec2 amount{0, 0};  ///< In cells.
};

/// A shortest solution, ending with the red bar's push of one cell to the right. None when there is none.
std::optional<std::vector<Move>> Solve(const Layout& layout);

/// The position in the cluster of `layout` that takes the most moves, with their number. None when the
/// cluster cannot be solved or has more than `maxPositions`.
std::optional<Level> HardestInCluster(const Layout& layout, int maxPositions);

/// Equal for two layouts just when they belong to one cluster, whatever the keys and the order of their bars.
std::string ClusterId(const Layout& layout);

/// Gives the ordinary bars the keys "a", "b" and so on.
void NameBarsInOrder(Layout& layout);

}  // namespace dozen::Klotski
