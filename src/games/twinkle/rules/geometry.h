// Where the slots lie in the world.
#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <optional>

#include "games/twinkle/rules/board.h"

namespace dozen::twinkle {

struct BoardGeometry {
  float delta = 1.08f;   ///< From one star to the next, which is also a star's size.
  float yOffset = 2.5f;  ///< Of the top row.

  /// Of the first column: the board is centred.
  float xOffset() const { return -delta * (xMax - 1) / 2; }

  glm::vec2 PositionOf(int x, int y) const { return {xOffset() + x * delta, yOffset - y * delta}; }

  /// Half way between two slots, the one with the even number.
  std::optional<int> SlotAt(glm::vec2 point) const {
    const float x = std::nearbyint((point.x - xOffset()) / delta),
                y = std::nearbyint((yOffset - point.y) / delta);
    if (x < 0 || x >= xMax || y < 0 || y >= yMax) return {};
    return IndexOf(static_cast<int>(x), static_cast<int>(y));
  }
};

}  // namespace dozen::twinkle
