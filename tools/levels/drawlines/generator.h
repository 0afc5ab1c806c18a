// Makes the six missions of the dot-connecting game. A full run takes about 50 seconds on four threads.
#pragma once

#include "tools/levels/common/options.h"
#include "tools/levels/drawlines/cover.h"

namespace dozen::DrawLines {

/// The same for two covers whose dots differ only by a turn, a mirroring or the order of the pairs.
std::vector<std::pair<int, int>> Fingerprint(const Cover& cover, int side);

/// Writes every mission file. Throws when it cannot.
void GenerateLevels(const levels::Options& options);

}  // namespace dozen::DrawLines
