// The worlds, what opens them, and the levels that give hints.
#pragma once

#include <algorithm>
#include <array>

namespace dozen::OneLine {

/// Worlds and levels count from 1.
struct LevelData {
  static constexpr int totalLevelsPerWorld = 50;
  /// The passed levels of a world that open the next.
  static constexpr int prvLevelToCrossToUnLock = 25;
  static constexpr std::array worldNames{"新手", "初级", "高级", "困难", "专家", "大师"};
  static constexpr std::array worldNamesEn{"Beginner", "Junior", "Advanced", "Hard", "Expert", "Master"};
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
