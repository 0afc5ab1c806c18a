/*
 * Registers a level list and a level, both entered through one function that works on repeated
 * visits.
 */
#include <fmt/core.h>

#include "services/config.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

void EnterKelvaro(Driver& player) {
  // The hub admits a player once in a run, and the round trips come again and again.
  Config::SharedConfig().isFirstKelvaro = true;
  TapThrough(player, {"BtnKelvaro"});
}

const Registration kLevels({
    .name = "kelvaro/levels",
    .reach = EnterKelvaro,
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {540, 1500}, {540, 700});
        },
});

const Registration kPlay({
    .name = "kelvaro/play",
    .preferences = {{"LevelStatus60", "UnLocked"}, {"Rated", 1}},
    .reach =
        [](Driver& player) {
          EnterKelvaro(player);
          // `TapThrough` waits for a node but does not scroll to it, so the list is first dragged
          // up by 1200 pixels and given a second to come to rest.
          player.Drag({540, 1700}, {540, 500});
          player.Wait(1);
          TapThrough(player, {"BtnLevel59"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          constexpr int kFramesPerTap = 15, kSquares = 4;
          if (frame % kFramesPerTap != 0) return;
          // Frame 0 taps Square0, frame 15 Square1, and frame 60 Square0 again. The frames between
          // send no input.
          player.Tap(player.CentreOf(fmt::format("Square{}", frame / kFramesPerTap % kSquares)));
        },
    .alwaysMoving = "the teleports' lights",
});

}  // namespace
}  // namespace dozen::bench
