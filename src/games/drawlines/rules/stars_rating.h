// The stars that a solving time earns.
#pragma once

namespace dozen::DrawLines {

enum class StarsNumber { ZERO, ONE, TWO, THREE };

namespace StarsRating {

/// In seconds for each cell of the grid.
inline constexpr int kThreeStarPace = 2, kTwoStarPace = 3;

constexpr StarsNumber GetLevelStarsRating(int seconds, int cells) {
  if (seconds <= kThreeStarPace * cells) return StarsNumber::THREE;
  return seconds < kTwoStarPace * cells ? StarsNumber::TWO : StarsNumber::ONE;
}

}  // namespace StarsRating
}  // namespace dozen::DrawLines
