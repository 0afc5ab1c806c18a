// How much the game's screens shrink on tall phones.
#pragma once

#include "engine/camera.h"

namespace dozen::Klotski {

/// `veryTall` is the screen's height over its width above which the smaller of the two scales applies.
inline float TallScreenScale(float veryTall) {
  constexpr float kTall = 1.89f;
  return Screen::Ratio() > veryTall ? 0.85f : Screen::Ratio() > kTall ? 0.9f : 1;
}

inline float DialogScale() { return TallScreenScale(2.11f); }

}  // namespace dozen::Klotski
