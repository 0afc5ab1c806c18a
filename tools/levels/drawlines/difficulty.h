// How hard a level is. Cells may stay empty, so what counts is not how the level's own paths wind, but how
// much of that no short cut avoids.
#pragma once

#include "tools/levels/drawlines/cover.h"

namespace dozen::DrawLines {

struct Rating {
  /// The share of the grid that the shortest solution found still takes.
  double fill = 1;
  /// In that solution, the mean length of a path plus its mean detour.
  double difficulty = 0;
};

Rating Rate(const Cover& cover, int side);

}  // namespace dozen::DrawLines
