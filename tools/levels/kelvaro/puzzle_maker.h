// Arranges a given set of objects into a puzzle of a given length.
#pragma once

#include <optional>
#include <string_view>

#include "games/kelvaro/rules/level_data.h"
#include "tools/levels/common/rng.h"

namespace dozen::Kelvaro {

struct Recipe {
  int taps = 0;  ///< Of the shortest solution.
  int rows = 0, columns = 0;
  /// All but the stars, in the words of a sketch. Where they lie and point is for the search to find.
  std::string_view objects;
};

/// Whether the level has no solution once `cell` is emptied; a teleport's partner goes with it.
bool IsNeeded(const LevelData& level, int cell);

/// A level that needs every one of its changers, teleports and blocked cells, and in which squares push each
/// other as much as the search could arrange. None when this search found none.
std::optional<LevelData> MakePuzzle(const Recipe& recipe, levels::Rng& rng);

}  // namespace dozen::Kelvaro
