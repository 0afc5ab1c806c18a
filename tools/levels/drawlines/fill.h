// How few of a level's cells its pairs can be joined with. Cells may stay empty, so a level whose pairs have
// short ways round one another is easy, whatever its own paths look like.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "tools/levels/drawlines/cover.h"

namespace dozen::DrawLines {

inline constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

/// The fewest cells, the dots included, on which every pair of `cover`'s dots can be joined at once, by an
/// exact search. None when the search gave up after `maxSteps` steps; a step is one cell added to a path.
std::optional<int> FewestCells(const Cover& cover, int side, std::int64_t maxSteps = kNoLimit);

/// Whether no way of joining the pairs leaves a cell empty, by the same search. None when it gave up.
std::optional<bool> NeedsEveryCell(const Cover& cover, int side, std::int64_t maxSteps = kNoLimit);

}  // namespace dozen::DrawLines
