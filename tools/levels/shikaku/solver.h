// Solves a level from its clues alone, much as a player would, and says how hard that was.
#pragma once

#include "games/shikaku/rules/level.h"
#include "tools/levels/shikaku/placements.h"

namespace dozen::shikaku {

struct Analysis {
  /// Two at the most; each has the cells of every region in turn.
  std::vector<std::vector<Mask>> solutions;
  /// Whether the search was broken off, and so may have missed some.
  bool gaveUp = false;
  /// Grows with the choices that the clues leave, the steps of reasoning and the guesses.
  double effort = 0;

  bool IsUnique() const { return !gaveUp && solutions.size() == 1; }
};

Analysis Analyse(const Level& level, const Placements& placements);

}  // namespace dozen::shikaku
