/*
 * Registers a level list that is dragged sideways, and a level in which a piece is picked up and
 * carried to and fro.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "brisolt/levels",
    .preferences = {{"unlocked_level_world_4", 60}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BthShape", "World3"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {200, 900}, {900, 900});
        },
});

const Registration kPlay({
    .name = "brisolt/play",
    .preferences = {{"unlocked_level_world_4", 60}, {"Rated", 1}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BthShape", "World3", "Level60"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // Only the press needs the tile's place. Later frames swing between two fixed points,
          // wherever the tile has got to by then.
          DragToAndFro(player, frame, frame == 0 ? player.CentreOf("Piece0/Tile") : Vec2{200, 1300},
                       {700, 700});
        },
});

}  // namespace
}  // namespace dozen::bench
