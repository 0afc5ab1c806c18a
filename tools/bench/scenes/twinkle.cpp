/*
 * Registers a scene that taps about the board at a steady pace.
 */
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kPopping({
    .name = "twinkle/popping",
    .preferences = {{"TwinkleDoubleClick", 0}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnEliminate", "twinkle"});
          player.Wait(6);
        },
    .keepBusy =
        [](Driver& player, int frame) {
          // Frame 0 taps (54, 1250) and frame 20 (162, 1358). Twenty different points are used
          // before the first returns at frame 400.
          if (frame % 20 == 0) player.Tap(Vec2(54 + 108 * (frame / 20 % 10), 1250 + 108 * (frame / 20 % 4)));
        },
});

}  // namespace
}  // namespace dozen::bench
