// How bars slide, and which slide solves the level. Points are in canvas units from the board's lower left
// corner, and `barSize` is the side of one cell in those units.
#pragma once

#include <glm/vec2.hpp>

#include "games/klotski/rules/layout.h"

namespace dozen::Klotski {

/// The cells that a bar may cover along its own axis, both ends included.
struct Limit {
  int lower = 0;
  int upper = 0;

  bool operator==(const Limit&) const = default;
};

/// The free stretch of the line of `bar`, one of the bars of `layout`. The red bar may leave the board on the
/// right.
Limit SlidingLimit(const Layout& layout, const BarInfo& bar);

/// Whether sliding `bar` by `amount` cells solves the level: the red bar, pushed right with nothing in its
/// way. It need not reach the gate. The answer is the same before the slide and after it.
bool IsSolvingMove(const Layout& layout, const BarInfo& bar, glm::ivec2 amount);

/// The centre of `bar` at rest.
glm::vec2 CentreOf(const BarInfo& bar, float barSize);

/// The point nearest to `centre` that dragging can bring the centre of `bar` to: on its line and within
/// `limit`.
glm::vec2 ClampCentre(const BarInfo& bar, Limit limit, glm::vec2 centre, float barSize);

/// The `pos` that `bar` takes when let go with its centre at `centre`. Half way between two cells, the even
/// one.
glm::ivec2 SnapToCell(const BarInfo& bar, glm::vec2 centre, float barSize);

}  // namespace dozen::Klotski
