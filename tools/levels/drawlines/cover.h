// Fills a square grid with winding paths.
#pragma once

#include <optional>
#include <vector>

#include "tools/levels/common/rng.h"

namespace dozen::DrawLines {

/// Cell indices, from one dot to the other.
using Path = std::vector<int>;
/// Paths that together pass every cell once.
using Cover = std::vector<Path>;

/// How many cells longer the path is than the straightest way between its ends.
int Detour(const Path& path, int side);

/// A cover of `pairs` paths, none of which runs beside itself or has fewer than three cells. With a `winding`
/// of 0 they wander at random, and towards 1 they wrap around one another. None when this try failed.
std::optional<Cover> MakeCover(int side, int pairs, double winding, levels::Rng& rng);

}  // namespace dozen::DrawLines
