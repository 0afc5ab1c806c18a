// The worlds, what opens them, and the levels that give hints.
#pragma once

#include <algorithm>
#include <array>

#include "platform/language.h"

namespace dozen::OneLine {

/// Worlds and levels count from 1.
struct LevelData {
  static constexpr int totalLevelsPerWorld = 50;
  /// The passed levels of a world that open the next.
  static constexpr int prvLevelToCrossToUnLock = 25;
  static constexpr std::array<platform::Translated, 6> worldNames{{{"新手", "Beginner"},
                                                                   {"初级", "Junior"},
                                                                   {"高级", "Advanced"},
                                                                   {"困难", "Hard"},
                                                                   {"专家", "Expert"},
                                                                   {"大师", "Master"}}};
  static constexpr int kWorldCount = worldNames.size();
  /// The saved progress has room for more worlds than there are.
  static constexpr int kStoredWorlds = 10;

  static constexpr std::array<int, kStoredWorlds> hintGainForWorld{3, 5, 7, 19, 21, 25, 25, 25, 25, 25};
  /// The same in every world.
  static constexpr std::array hintLevel{16, 28, 36, 42};

  static constexpr bool isLevelIsHintLevel(int /*worldNumber*/, int level) {
    return std::ranges::count(hintLevel, level) > 0;
  }

  int worldSelected = 1;
  int levelSelected = 1;
};

}  // namespace dozen::OneLine
