/*
 * Registers a level list that is dragged up and down, and a play screen whose hint button is
 * tapped on each call.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "ballpath/levels",
    .preferences = {{"unlocked_level_Classic_0", 60}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnWendary", "Classic", "World_Item"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // A stroke covers 1000 pixels in 30 frames, about 33 a frame, and stays on one column.
          DragToAndFro(player, frame, {540, 500}, {540, 1500});
        },
});

const Registration kPlay({
    .name = "ballpath/play",
    .preferences = {{"continue_play_world", 3}, {"continue_play_level", 59}, {"prompt", 1000}, {"Rated", 1}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnWendary", "Play"});
        },
    // The hint is drawn and put away over and over.
    .keepBusy = [](Driver& player, int) { player.Tap("Footer/Hint"); },
});

}  // namespace
}  // namespace dozen::bench
