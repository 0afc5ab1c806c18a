// Points, targets and the coins that a game earns.
#pragma once

#include <algorithm>
#include <array>

namespace dozen::twinkle {

inline constexpr std::array TargetScoreList{1000, 3000, 6000, 8000, 10000, 13000, 15000, 17000, 20000};

/// The score, carried over from level to level, that passes `level`.
constexpr int GetTargetScore(int level) {
  constexpr int kListed = TargetScoreList.size(), kLaterStep = 4000;
  return level <= kListed ? TargetScoreList[level - 1]
                          : TargetScoreList.back() + kLaterStep * (level - kListed);
}

constexpr int GroupPoints(int stars) { return 5 * stars * stars; }

/// For the star that pops after `index` others of its group.
constexpr int StarPoints(int index) { return GroupPoints(index + 1) - GroupPoints(index); }

/// For ending a level with few stars left.
constexpr int EndBonus(int leftovers) { return std::max(2000 - 20 * leftovers * leftovers, 0); }

constexpr int CoinsFor(int finalScore) { return finalScore / 100; }

}  // namespace dozen::twinkle
