// The steps by which the first level of the 5x5 mission is taught.
#pragma once

#include <span>

namespace dozen::DrawLines {

struct GuideStep {
  const char* animation;  ///< The state in which the hand shows this step.
  /// The one path that may be drawn, from the one cell that may be pressed.
  std::span<const int> cells;
};

/// One for each pair of the level.
std::span<const GuideStep> GuideSteps();

constexpr bool IsGuideLevel(int rows, int levelID) { return rows == 5 && levelID == 1; }

}  // namespace dozen::DrawLines
