// Makes the sixty levels of the square-pushing game.
#pragma once

#include "tools/levels/common/options.h"

namespace dozen::Kelvaro {

/// Writes every level file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::Kelvaro
