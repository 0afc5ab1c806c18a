/*
 * Picks one of three sets of positions by the kind of screen. The plain phone's is the set of
 * defaults in the struct, and the tablet's and the tall phone's replace it.
 */
#include "games/twinkle/scenes/screen_layout.h"

#include "engine/camera.h"
#include "services/config.h"

namespace dozen::twinkle {

ScreenLayout ScreenLayout::ForThisScreen() {
  const Config& config = Config::SharedConfig();
  ScreenLayout layout;
  // Asked first, so a tablet that also counts as full screen gets this layout. Members not listed
  // keep their defaults, such as a `toolsScale` of 1.
  if (config.isPad) {
    layout = {.board = {.delta = 1.35f, .yOffset = 5},
              .blockState = {0, 6},
              .hud = {0, 1.3f},
              .level = {-5, 7.6f},
              .target = {0, 7.6f},
              .coins = {5, 7.6f},
              .pauseButton = {-6, 6},
              .score = {0, 6},
              .tools = {4, 6}};
  } else if (config.isFullScreen) {
    const bool tallest = Screen::Ratio() > 2.0f;
    // The star's size comes to 0.9234 on the tallest screens and 0.95256 on the others.
    layout = {.board = {.delta = 0.9f * 1.08f * (tallest ? 0.95f : 0.98f), .yOffset = 3},
              .blockState = {0, 4.05f},
              .level = {-3.2f, 8.4f},
              .target = {0, 8.4f},
              .coins = {3.2f, 8.4f},
              .pauseButton = tallest ? Vec2{-4, 5.5f} : Vec2{-4.39f, 5.36f},
              .score = {-1.98f, 5.56f},
              .tools = {2.2f, 5.58f},
              .toolsScale = tallest ? 0.9f : 1};
  }
  return layout;
}

}  // namespace dozen::twinkle
