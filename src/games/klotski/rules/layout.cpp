/*
 * Tests a bar as a rectangle against the board's edges and then against each bar already there.
 */
#include "games/klotski/rules/layout.h"

#include <algorithm>

namespace dozen::Klotski {
namespace {

bool Overlap(const BarInfo& a, const BarInfo& b) {
  // Ends are exclusive, so bars that only touch do not overlap: one covering x 0 and 1 ends at 2,
  // where the next may begin.
  return a.pos.x < b.pos.x + b.size.x && b.pos.x < a.pos.x + a.size.x &&  //
         a.pos.y < b.pos.y + b.size.y && b.pos.y < a.pos.y + a.size.y;
}

}  // namespace

bool HasRoomFor(const Layout& layout, const BarInfo& bar) {
  const glm::ivec2 end = bar.pos + bar.size;
  const bool onBoard = std::min(bar.pos.x, bar.pos.y) >= 0 && std::max(end.x, end.y) <= layout.matrix;
  return onBoard &&
         std::ranges::none_of(layout.bars, [&](const BarInfo& other) { return Overlap(bar, other); });
}

}  // namespace dozen::Klotski
