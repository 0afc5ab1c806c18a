/*
 * Registers a level list that is dragged up and down, and a level in which the cells of one row
 * are tapped in turn.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "pipes/levels",
    .preferences = {{"Completed_EXPERT", 49}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnPlumber", "Expert"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 1400}, {540, 900});
        },
});

const Registration kPlay({
    .name = "pipes/play",
    .preferences = {{"Completed_EXPERT", 49}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnPlumber", "Expert", "Expert_30"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // Frame 0 taps "3 0", frame 6 "3 1" and frame 36 "3 6"; frame 42 starts the row again.
          if (frame % 6 == 0) player.Tap("3 " + std::to_string(frame / 6 % 7));
        },
});

}  // namespace
}  // namespace dozen::bench
