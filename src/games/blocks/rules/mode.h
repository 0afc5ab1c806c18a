// The five ways to play.
#pragma once

#include <string_view>

namespace dozen::blocks {

/// Saved games hold these numbers. `hexa` alone is played on the hexagon board.
enum class GameMode { classic, plus, bomb, hexa, timer };

/// As it stands in preference keys.
constexpr std::string_view NameOf(GameMode mode) {
  constexpr std::string_view kNames[] = {"classic", "plus", "bomb", "hexa", "timer"};
  return kNames[static_cast<int>(mode)];
}

}  // namespace dozen::blocks
