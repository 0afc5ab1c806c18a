// A Klotski level file: refused with `MalformedLevel`, or a board that can be played.
#include <algorithm>

#include "games/klotski/rules/level.h"
#include "games/klotski/rules/sliding.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Klotski;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  Level level;
  try {
    level = ParseLevel(fuzz::Text(data, size));
  } catch (const MalformedLevel&) {
    return 0;
  }
  const Layout& layout = level.layout;
  fuzz::Expect(layout.matrix >= kMinMatrix && layout.matrix <= kMaxMatrix,
               "the board has a side it may have");
  // An empty list fails here too, since `any_of` finds nothing in it.
  fuzz::Expect(
      std::ranges::any_of(layout.bars, [](const BarInfo& bar) { return bar.IsRed() && bar.IsHorizontal(); }),
      "there is a horizontal red bar");
  for (std::size_t i = 0; i < layout.bars.size(); ++i) {
    const BarInfo& bar = layout.bars[i];
    // The bar is taken out of a copy, because it would otherwise be in its own way when its room
    // is checked.
    Layout others = layout;
    others.bars.erase(others.bars.begin() + static_cast<std::ptrdiff_t>(i));
    // A 1 by 3 bar gives 1 and passes; a 2 by 2 block gives 2 and fails.
    fuzz::Expect(std::min(bar.size.x, bar.size.y) == 1, "bars are one cell thick");
    fuzz::Expect(HasRoomFor(others, bar), "every bar lies on the board, clear of the others");
    // Unlike the check for room, this takes the whole layout, with the bar still in it.
    const Limit limit = SlidingLimit(layout, bar);
    // Only the coordinate along the bar's own axis matters, and both limits are inclusive.
    const int at = bar.pos[bar.Axis()];
    fuzz::Expect(limit.lower <= at && at <= limit.upper, "a bar may stay where it is");
  }
  fuzz::Expect(ParseLevel(WriteLevel(level)) == level, "a level reads back as it was written");
  return 0;
}
