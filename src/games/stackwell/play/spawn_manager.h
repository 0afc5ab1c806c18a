// Chooses the pieces. What comes next is remembered from one visit to the next.
#pragma once

#include <optional>

#include "engine/clock.h"
#include "engine/statics.h"
#include "games/stackwell/rules/history.h"

namespace dozen::Stackwell {

struct SpawnManager {
  static SpawnManager& Get() { return Static<SpawnManager>(); }

  /// None before the first piece and after a game over.
  std::optional<NextShape> next;

  static NextShape Draw() { return {Random::Below(kShapeCount), Random::Below(kSpriteCount)}; }

  StackwellShape Spawn() {
    const NextShape now = next ? *next : Draw();
    next = Draw();
    return StackwellShape::Entering(static_cast<ShapeType>(now.nextLevel), now.spriteIndex);
  }
};

}  // namespace dozen::Stackwell
