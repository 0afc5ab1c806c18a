// The figures that were drawn by hand: those that teach, and a few pictures.
#pragma once

#include <vector>

#include "games/oneline/rules/level.h"

namespace dozen::OneLine {

/// With their solutions. The first is the one that teaches what is new in the world; later worlds have none.
std::vector<std::vector<Ways>> SketchesFor(int world);

}  // namespace dozen::OneLine
