/*
 * Registers a scene whose well is nearly full and whose falling shape is kept from landing.
 */
#include "games/stackwell/play/game_manager.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

/// All but one column of the lower sixteen rows.
void FillWell(Stackwell::GridManager& grid) {
  for (int y = 0; y < 16; ++y) {
    // Column 0 stays empty, so none of these rows is complete.
    for (int x = 1; x < Stackwell::kColumns; ++x)
      grid.AddLanded({.sprite = (x / 2 + y) % 6, .blocks = {{{x, y}}}});
  }
}

const Registration kFullWell({
    .name = "stackwell/full-well",
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnEliminate", "stackwell", "RestartButton"});
          FillWell(Stackwell::GameManager::instance()->grid);
          player.Press(Key::Back);  // Only a paused well stands still.
        },
    .keepBusy =
        [](Driver& player, int frame) {
          Stackwell::GridManager& grid = Stackwell::GameManager::instance()->grid;
          // `reach` leaves the well paused, so the first frame has to resume it.
          if (frame == 0) player.Tap("ContinueButton");
          if (frame % 4 != 0) return;
          // Lifts the shape until its pivot is near row 18, above the filled rows 0 to 15: a pivot
          // at 15 moves up by 3.
          grid.Move(
              {0, 18 - static_cast<int>(grid.currentShape() ? grid.currentShape()->rotationPivot.y : 0)});
          // Left on frames 0, 8 and 16, right on 4, 12 and 20, so the shape does not wander off to
          // one side.
          player.Press(frame % 8 == 0 ? Key::Left : Key::Right);
        },
});

}  // namespace
}  // namespace dozen::bench
