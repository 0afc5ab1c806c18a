/*
 * Registers a level list, and a level that is solved up to its last region, wiped and solved
 * again. The strokes come from the level's own solution.
 */
#include <fmt/core.h>

#include "games/shikaku/play/game_data.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "shikaku/levels",
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnFill", "btnexpert"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {900, 900}, {200, 900});
        },
});

/// Paints each region of the solution in turn, all but the last, and then wipes the board and starts again.
void PaintRegions(Driver& player, int frame) {
  // One frame's input: the cell to go to, and whether a new stroke begins there.
  struct Step {
    shikaku::Cell cell;
    bool presses;
  };
  const shikaku::Level& level = shikaku::GameData::getInstance().grid->levelData();
  std::vector<Step> steps;
  // The last region is left out, so that the level is never completed and the scene stays on its
  // board.
  for (int k = 1; k < level.RegionCount(); ++k) {
    bool first = true;
    for (const shikaku::Cell cell : StrokeThrough(level.RegionAt(k)))
      steps.push_back({cell, std::exchange(first, false)});
  }

  // One frame more than there are steps. With 40 steps, frame 40 wipes the board and frame 41 is
  // step 0 again.
  const std::size_t index = frame % (steps.size() + 1);
  if (index == steps.size()) {
    player.Up();
    return player.Tap("btnRetryB");
  }
  const auto [cell, presses] = steps[index];
  const Vec2 pixel = Driver::PixelOf(*FindNode(fmt::format("spbg_{}_{}", cell.x, cell.y)));
  if (!presses) return player.Move(pixel);
  // Ends the previous region's stroke. At step 0 no finger is down, because the wipe has already
  // lifted it.
  if (index > 0) player.Up();
  player.Down(pixel);
}

const Registration kPlay({
    .name = "shikaku/play",
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnFill", "btnexpert", "btnRight", "level50"});
        },
    .keepBusy = PaintRegions,
});

}  // namespace
}  // namespace dozen::bench
