/*
 * Registers a level list turned back to its early pages, and a level that is filled with pencil
 * marks.
 */
#include <fmt/core.h>

#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

const Registration kLevels({
    .name = "sudoku/levels",
    .preferences = {{"Sudoku_NineSuccessFulLevel", 209}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnSudoku", "Nine_btn"});
          // Five taps, for pages 6 down to 2, each waiting until the button can be tapped again.
          for (int page = 6; page > 1; --page) TapThrough(player, {"PreviousPage_btn"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, {900, 900}, {200, 900});
        },
});

const Registration kPlay({
    .name = "sudoku/play",
    .preferences = {{"Sudoku_NineSuccessFulLevel", 209}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnSudoku", "Nine_btn", "Level210"});
        },
    // Covers the board with pencil marks: a cell, then three of the digits, and so on.
    .keepBusy =
        [](Driver& player, int frame) {
          const int cell = frame / 4 % 81;
          // Frame 0 taps R1C1 and frames 1 to 3 tap Number2 to Number4; frame 4 taps R1C2 and
          // frames 5 to 7 tap Number6 to Number8. The 81 cells take 324 frames, a multiple of
          // nine, so the next round repeats the same digits.
          player.Tap(frame % 4 == 0 ? fmt::format("R{}C{}", cell / 9 + 1, cell % 9 + 1)
                                    : fmt::format("Number{}", frame % 9 + 1));
        },
    .alwaysMoving = "the clock, once a second",
});

}  // namespace
}  // namespace dozen::bench
