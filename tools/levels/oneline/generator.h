// Makes the six worlds of one-stroke figures.
#pragma once

#include "tools/levels/common/options.h"

namespace dozen::OneLine {

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::OneLine
