// A Fill level file, as the game reads it: split into lines, each refused with `MalformedLevel` or a board
// that its solution fills. The same bytes are read as a text table too.
#include <algorithm>

#include "games/shikaku/rules/grid.h"
#include "games/shikaku/rules/level.h"
#include "games/shikaku/rules/text_files.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::shikaku;

namespace {

void Play(const Level& level) {
  Grid grid(level);
  for (int k = 1; k <= level.RegionCount(); ++k) {
    for (const Cell cell : StrokeThrough(level.RegionAt(k))) {
      fuzz::Expect(level.Contains(cell), "a stroke stays on the board");
      grid.Paint(cell, k);
    }
  }
  (void)grid.RegionForTip();
  for (int k = 1; k <= level.RegionCount(); ++k) (void)grid.IsCorrect(k);
  (void)grid.IsFull();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  const std::string_view text = fuzz::Text(data, size);
  (void)ParseTextTable(text);
  for (const std::string& line : SplitLines(text)) {
    Level level;
    try {
      level = ParseLevel(line);
    } catch (const MalformedLevel&) {
      continue;
    }
    fuzz::Expect(level.RegionCount() >= 1 && level.RegionCount() <= kMostRegions,
                 "a level has a region and no more than there are colours");
    for (const Region& region : level.levelInfo) {
      fuzz::Expect(std::ranges::all_of(region.solution, [&](Cell cell) { return level.Contains(cell); }),
                   "a solution lies on the board");
    }
    Play(level);
  }
  return 0;
}
