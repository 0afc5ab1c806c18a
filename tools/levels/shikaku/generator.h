// Makes the five files of fill-blocks levels. Every level has exactly one solution.
#pragma once

#include "games/shikaku/rules/level.h"
#include "tools/levels/common/options.h"

namespace dozen::shikaku {

/// The same for two levels exactly when their solutions cut the board alike, turned or mirrored.
Pattern CutOf(const Level& level);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::shikaku
