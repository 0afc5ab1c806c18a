/*
 * Registers a level list and a level. Both are reached by writing a progress file through the
 * running app's data store and then tapping into the game.
 */
#include "engine/device.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/rules/level_data.h"
#include "platform/files.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

/// The game keeps its progress in a file, which no preference can stand in for.
void OpenLastWorld(Driver& player) {
  using OneLine::LevelData;
  PlayerData::PlayerDataObj record;
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    // Stops one short, so the last level of each world stays uncrossed.
    for (int level = 1; level < LevelData::totalLevelsPerWorld; ++level) record.SetLevelCrossed(world, level);
  }
  // Written before the taps that enter the game. Each visit writes the same record over whatever
  // an earlier visit left there.
  Device::Current().data.Write(PlayerData::kFileName, Encode(record));
  TapThrough(player, {"BtnOneLine", "World6"});
}

const Registration kLevels({
    .name = "oneline/levels",
    .reach = OpenLastWorld,
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 700}, {540, 1100});
        },
    .alwaysMoving = "the drifting background",
});

const Registration kPlay({
    .name = "oneline/play",
    .reach =
        [](Driver& player) {
          OpenLastWorld(player);
          TapThrough(player, {"Level50"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // The press must land on the dot itself; the later moves swing between it and a fixed
          // point.
          DragToAndFro(player, frame, player.CentreOf("dot1"), {540, 960});
        },
});

}  // namespace
}  // namespace dozen::bench
