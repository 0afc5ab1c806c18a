// Finds the line through a figure, and judges figures as puzzles.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "games/oneline/rules/level.h"
#include "tools/levels/common/rng.h"

namespace dozen::OneLine {

/// The grid numbers of the figure's points, in order.
std::vector<int> PointsOf(const std::vector<Ways>& ways);

/// A winning line, found by walking at random; none when many walks have all got stuck.
std::optional<std::vector<Pass>> FindLine(const std::vector<Ways>& ways, levels::Rng& rng);

/// The passes that the figure takes, and more for each halving of the chance that a random walk wins it.
double Difficulty(const std::vector<Ways>& ways);

/// Equal for figures that are the same puzzle, however their points are placed.
std::uint64_t PuzzleId(const std::vector<Ways>& ways);

}  // namespace dozen::OneLine
