// What a hub button tells the game that it starts.
#pragma once

#include "engine/statics.h"

namespace dozen {

enum class UIMODE { OPENPLAYSCREEN, OPENLEVELSCREEN, OPENWORLDSCREEN };

struct LaunchValues {
  static constexpr int kSquareBoard = 1, kHexagonBoard = 2;

  /// The block puzzle's board; 0 until one has been chosen.
  int gameMode = 0;
  /// The screen that the one-stroke game's selection scene opens on.
  UIMODE mode = UIMODE::OPENPLAYSCREEN;
};

inline LaunchValues& Launch() { return Static<LaunchValues>(); }

}  // namespace dozen
