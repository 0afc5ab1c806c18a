// Makes the four groups of pipe levels.
#pragma once

#include "tools/levels/common/options.h"

namespace dozen::Plumber {

/// Writes every level file, from the game's own groups and cell templates. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Plumber
