#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/play/mission.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

/// Draws the last level's paths over and over, a cell a frame, all but the one that would end it.
void DrawPaths(Driver& player, int frame) {
  const DrawLines::BoardView& grid = *FindComponent<DrawLines::BoardView>();
  const auto& pairs = DrawLines::Mission::wantedMission()->levelsManagerComponent.levels.back().dotsPairs;
  for (std::size_t left = frame, pair = 0;; pair = (pair + 1) % (pairs.size() - 1)) {
    const std::vector<int>& path = pairs[pair].path;
    if (left == path.size()) return player.Up();
    if (left < path.size()) {
      const Vec2 pixel = Driver::PixelOf(grid.node(), grid.CentreOf(path[left]));
      return left == 0 ? player.Down(pixel) : player.Move(pixel);
    }
    left -= path.size() + 1;
  }
}

const Registration kLevels({
    .name = "drawlines/levels",
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnDrawline", "Mission-8"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 1400}, {540, 900});
        },
});

const Registration kPlay({
    .name = "drawlines/play",
    .preferences = {{"IsDebug", 1}, {"ten_ten_level", 50}, {"Rated", 1}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnDrawline", "Mission-8", "Level-50"});
        },
    .keepBusy = DrawPaths,
    .alwaysMoving = "the clock, once a second",
});

}  // namespace
}  // namespace dozen::bench
