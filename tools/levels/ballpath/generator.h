// Makes the four worlds of each mode of the ball-path game. A full run takes about 12 seconds on four
// threads.
#pragma once

#include "games/ballpath/rules/level.h"
#include "tools/levels/common/options.h"
#include "tools/levels/common/rng.h"

namespace dozen::Wendary {

/// A puzzle as hard, and as crowded, as that place in the game calls for.
Level MakePuzzle(LevelId id, levels::Rng& rng);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Wendary
