#include "engine/device.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/play/mission.h"
#include "platform/files.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

constexpr int kLastMission = 8;
constexpr int kLevelsPerMission = 50;

/// The level table opens what the progress file has opened, which no preference can stand in for: all but the
/// last level of the last mission are solved.
void OpenLastMission(Driver& player) {
  DrawLines::MissionData mission = DrawLines::MissionData::Fresh(kLastMission, kLevelsPerMission);
  for (DrawLines::LevelData& level : mission.levelsData) {
    level.isLocked = false;
    if (level.ID < kLevelsPerMission) level.starsLevel = DrawLines::StarsNumber::THREE;
  }
  Device::Current().data.Write(DrawLines::DataManager::fileName, DrawLines::Serialize({mission}));
  TapThrough(player, {"BtnDrawline", "Mission-8"});
}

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
    .reach = OpenLastMission,
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 1400}, {540, 900});
        },
});

const Registration kPlay({
    .name = "drawlines/play",
    .preferences = {{"Rated", 1}},
    .reach =
        [](Driver& player) {
          OpenLastMission(player);
          TapThrough(player, {"Level-50"});
        },
    .keepBusy = DrawPaths,
    .alwaysMoving = "the clock, once a second",
});

}  // namespace
}  // namespace dozen::bench
