#include "games/klotski/rules/sliding.h"

#include <algorithm>
#include <cmath>

namespace dozen::Klotski {
namespace {

/// How many cells past the board's edge the red bar can be dragged.
constexpr int kExitLength = 3;

glm::vec2 HalfSize(const BarInfo& bar) { return glm::vec2(bar.size) / 2.0f; }

}  // namespace

Limit SlidingLimit(const Layout& layout, const BarInfo& bar) {
  const int along = bar.Axis();
  const int across = 1 - along;
  const int line = bar.pos[across];

  Limit limit{0, layout.matrix - 1};
  if (bar.IsHorizontal() && bar.IsRed()) limit.upper += kExitLength;
  for (const BarInfo& other : layout.bars) {
    if (line < other.pos[across] || line >= other.pos[across] + other.size[across]) continue;
    // The bar itself lies neither before nor after its own place.
    if (other.pos[along] < bar.pos[along]) {
      limit.lower = std::max(limit.lower, other.pos[along] + other.size[along]);
    } else if (other.pos[along] > bar.pos[along]) {
      limit.upper = std::min(limit.upper, other.pos[along] - 1);
    }
  }
  return limit;
}

bool IsSolvingMove(const Layout& layout, const BarInfo& bar, glm::ivec2 amount) {
  return amount.x >= 1 && bar.IsRed() && SlidingLimit(layout, bar).upper >= layout.matrix - 1;
}

glm::vec2 CentreOf(const BarInfo& bar, float barSize) {
  return barSize * (glm::vec2(bar.pos) + HalfSize(bar));
}

glm::vec2 ClampCentre(const BarInfo& bar, Limit limit, glm::vec2 centre, float barSize) {
  const int along = bar.Axis();
  const float half = HalfSize(bar)[along];
  glm::vec2 clamped = CentreOf(bar, barSize);
  clamped[along] =
      std::clamp(centre[along], barSize * (limit.lower + half), barSize * (limit.upper + 1 - half));
  return clamped;
}

glm::ivec2 SnapToCell(const BarInfo& bar, glm::vec2 centre, float barSize) {
  const glm::vec2 corner = centre / barSize - HalfSize(bar);
  return {std::lrint(corner.x), std::lrint(corner.y)};  // Unlike lround, lrint takes halves to the even side.
}

}  // namespace dozen::Klotski
