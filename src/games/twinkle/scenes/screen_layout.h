// Where the board and the things above it stand on a phone, a tall phone and a tablet.
#pragma once

#include "engine/geometry.h"
#include "games/twinkle/rules/geometry.h"

namespace dozen::twinkle {

/// Positions are in world units. Those from `level` on are within the head-up display, which is at `hud`.
struct ScreenLayout {
  static ScreenLayout ForThisScreen();

  BoardGeometry board;
  Vec2 blockState{0, 3.75f};
  Vec2 hud{};
  Vec2 level{-3.6f, 8.5f}, target{0, 8.5f}, coins{3.6f, 8.5f};
  Vec2 pauseButton{-4.26f, 5.6f}, score{-1.7f, 5.6f}, tools{2.72f, 5.6f};
  float toolsScale = 1;
};

}  // namespace dozen::twinkle
