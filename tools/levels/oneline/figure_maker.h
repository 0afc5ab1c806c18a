// Invents symmetric figures that can be drawn in one line.
#pragma once

#include <optional>
#include <vector>

#include "games/oneline/rules/level.h"
#include "tools/levels/common/rng.h"

namespace dozen::OneLine {

/// Figures keep to the columns 0 to `kLastColumn` and the rows 0 to `kLastRow`, about the middle of both.
inline constexpr int kLastColumn = 8, kLastRow = 16;

struct Figure {
  /// None is one-way, and they hold no solution yet.
  std::vector<Ways> ways;
  /// How orderly it looks, among figures of its size.
  double beauty = 0;
};

/// One attempt at a figure of `wayCount` ways, some of them passed twice if `withDoubles`; most attempts
/// fail. An odd number of passes meets at two of its points at most, but it may be in several pieces.
std::optional<Figure> MakeFigure(int wayCount, bool withDoubles, levels::Rng& rng);

}  // namespace dozen::OneLine
