/*
 * Registers a play scene that starts from a saved game, built here as text and stored as a
 * preference, and then drags one of the offered pieces about.
 */
#include "games/blocks/play/content.h"
#include "games/blocks/rules/document.h"
#include "tools/bench/scene.h"

namespace dozen::bench {
namespace {

/// Bomb mode, with two thirds of the board filled and ten bombs on it.
std::string CrowdedGame() {
  blocks::GameDocument game{.currentScore = 4200,
                            .currentMode = blocks::GameMode::bomb,
                            .suggestedObjects = {"Corner1", "BigSquare", "Dot"}};
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      // Leaves out whole two-by-two squares along diagonals: 8 of the 25 squares, so 68 of the 100
      // cells are filled.
      if ((row / 2 + column / 2) % 3 == 0) continue;
      const Color color =
          blocks::GameBlockColors[(row + column / 3) % std::size(blocks::GameBlockColors)].dark;
      game.blocks.push_back({{row, column}, {color.r, color.g, color.b}});
    }
    // One bomb a row, and always on a filled cell: the halved row and column add up to 1 modulo 3.
    // Row 4 gives column 4, and 2 + 2 = 4 leaves 1.
    game.bombs.push_back({{row, 2 * ((7 - row / 2) % 3)}, 9});
  }
  return game.Text();
}

const Registration kPlay({
    .name = "blocks/play",
    .preferences = {{"GameData", CrowdedGame()}},
    .reach =
        [](Driver& player) {
          TapThrough(player, {"BtnEliminate", "tenfold"});
        },
    .keepBusy =
        [](Driver& player, int frame) {
          DragToAndFro(player, frame, player.CentreOf("objcontainer1"), {900, 400});
        },
});

}  // namespace
}  // namespace dozen::bench
