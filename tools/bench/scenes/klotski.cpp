/*
 * Registers a level list that is dragged sideways, and a level in which one bar is pushed along
 * its row.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "klotski/levels",
    .preferences = {{"unclock_bar_unlocked_level_world_1", 64}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnKlotski", "World1"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {200, 900}, {900, 900});
        },
});

const Registration kPlay({
    .name = "klotski/play",
    .preferences = {{"unclock_bar_unlocked_level_world_1", 64}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnKlotski", "World1", "Level64"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // Looked up on each call, so both ends of the stroke are measured from the bar's present
          // place, 150 pixels apart at the same height.
          const Vec2 redBar = player.CentreOf("Bar_0");
          DragToAndFro(player, frame, redBar, redBar + Vec2{150, 0});
        },
});

}  // namespace
}  // namespace dozen::bench
