// Makes the four worlds of Klotski levels.
#pragma once

#include "games/klotski/rules/level.h"
#include "tools/levels/common/options.h"
#include "tools/levels/common/rng.h"

namespace dozen::Klotski {

/// A puzzle that takes about `moves` moves; fewer when the search finds none so hard in its time.
Level MakePuzzle(int moves, levels::Rng& rng);

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Klotski
