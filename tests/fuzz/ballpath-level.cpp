// A Wendary level file: refused with `MalformedLevel`, or a board whose hint is a track from start to goal.
#include "games/ballpath/rules/level.h"
#include "games/ballpath/rules/track.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Wendary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  Level level;
  try {
    // Only `MalformedLevel` counts as a refusal; another exception leaves the function uncaught
    // and ends the run as a failure.
    level = ParseLevel(fuzz::Text(data, size));
  } catch (const MalformedLevel&) {
    return 0;
  }
  // The sign is checked apart because the product hides it: a size of -2 with four maps would pass
  // as 4 == 4.
  fuzz::Expect(level.size > 0 && std::ssize(level.maps) == level.size * level.size,
               "the board has a tile for each cell");
  fuzz::Expect(level.Find(TileType::Start) && level.Find(TileType::Goal), "there are a start and a goal");
  fuzz::Expect(ParseLevel(WriteLevel(level)) == level, "a level reads back as it was written");
  const TileLookup tileAt = [&](Cell cell) { return level.TileAt(cell); };
  if (const std::optional<std::vector<Cell>> track = FindTrack(level)) {
    (void)CountStars(*track, tileAt);
  }
  // With a target of 5 this rates 5, 6 and 7 moves, the third argument rising 0, 1, 2.
  for (int moves = 0; moves < 3; ++moves) (void)Rating(level, level.targetMove + moves, moves);
  return 0;
}
