// Mixes a score down to samples.
#pragma once

#include "tools/sounds/score.h"

namespace dozen::sounds {

/// The same score always gives the same samples. An effect begins and ends in silence; what rings on
/// past the end of a loop is heard at its start, so that it joins without a click.
Samples Render(const Score& score);

}  // namespace dozen::sounds
