// What the game remembers for as long as the app runs, and the loading of a level's file.
#pragma once

#include <optional>

#include "engine/statics.h"
#include "games/klotski/rules/level.h"

namespace dozen::Klotski {

struct GameState {
  enum class Mode { Challenge };

  static GameState& Get() { return Static<GameState>(); }

  Mode currentMode = Mode::Challenge;
  /// The level being played, as its file gave it.
  std::optional<Level> LoadedLevelNode;
};

namespace Utils {

/// The very first level stands in for one that is missing. None, with the reason logged, for a malformed one.
std::optional<Level> LoadLevelJson(int world, int level);

}  // namespace Utils
}  // namespace dozen::Klotski
