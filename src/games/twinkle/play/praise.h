// Applause for a large group, and fireworks.
#pragma once

#include "engine/routine.h"

namespace dozen::twinkle {

class TwinkleGamePlay;

inline constexpr int kFireworksOnly = -1;

/// For a group of `stars` that has begun to pop; a small one gets nothing.
Routine Praise(const TwinkleGamePlay& game, int stars);

}  // namespace dozen::twinkle
