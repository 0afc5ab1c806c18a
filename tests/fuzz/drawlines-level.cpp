// A Linkway mission file: refused with an exception, or levels on whose board every stored path can be drawn.
#include <exception>

#include "games/drawlines/rules/board.h"
#include "games/drawlines/rules/level.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::DrawLines;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  LevelsManager mission;
  try {
    mission = ParseMission(fuzz::Text(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  // Checked before the product below, so that `cells` is positive and bounded by the two limits.
  fuzz::Expect(mission.numberOfRows >= 1 && mission.numberOfRows <= LevelsManager::rowsLimit &&
                   mission.numberOfCols >= 1 && mission.numberOfCols <= LevelsManager::colsLimit,
               "the grid has a size that a mission may have");
  const int cells = mission.numberOfRows * mission.numberOfCols;
  for (const Level& level : mission.levels) {
    // One unreadable level does not refuse the mission: it stays in the list with its fault noted,
    // and the others are still drawn.
    if (!level.fault.empty()) {
      fuzz::Expect(level.dotsPairs.empty(), "a level that could not be read has no pairs");
      continue;
    }
    // Each level gets a fresh board, but the pairs of one level share it, so later paths are drawn
    // among those already there.
    Board board(mission.numberOfRows, mission.numberOfCols, level);
    for (const DotsPair& pair : level.dotsPairs) {
      fuzz::Expect(pair.firstDot.index >= 0 && pair.firstDot.index < cells && pair.secondDot.index >= 0 &&
                       pair.secondDot.index < cells,
                   "dots lie on the grid");
      // The gesture of a player: press on the first dot, move through the stored cells, let go
      // before the next pair begins.
      board.GridCellClickBegan(pair.firstDot.index);
      for (const int cell : pair.path) board.GridCellClickMoved(cell);
      board.Release();
    }
    (void)board.IsComplete();
  }
  return 0;
}
