/*
 * Turns a few planned points into one wanted difficulty per level, then picks the candidates that
 * follow it best. The choice is a dynamic programme: a forward pass over levels and candidates
 * records decisions, and a backward pass reads the chosen indices from them.
 */
#include "tools/levels/common/curve.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

namespace dozen::levels {

std::vector<double> Curve(std::span<const CurvePoint> points) {
  std::vector<double> curve{points.front().difficulty};
  for (std::size_t index = 1; index < points.size(); ++index) {
    const CurvePoint& from = points[index - 1];
    const CurvePoint& to = points[index];
    const int steps = to.level - from.level;
    // Starting at step 1 keeps a shared point from being pushed twice: (1, 2) to (5, 4) gives 2,
    // 2.5, 3, 3.5, 4.
    for (int step = 1; step <= steps; ++step) {
      curve.push_back(from.difficulty + (to.difficulty - from.difficulty) * step / steps);
    }
  }
  return curve;
}

std::vector<int> FitToCurve(std::span<const double> difficulties, std::span<const double> curve) {
  const int candidates = std::ssize(difficulties);
  const int levels = std::ssize(curve);
  if (candidates < levels)
    throw std::runtime_error(fmt::format("only {} candidates for {} levels", candidates, levels));

  // cost[c] is the least sum of squared misses that fills the levels so far from the first c candidates.
  std::vector<double> cost(candidates + 1, 0.0);
  std::vector takes(levels, std::vector<bool>(candidates));
  for (int level = 0; level < levels; ++level) {
    std::vector<double> next(candidates + 1, std::numeric_limits<double>::infinity());
    // Level `level` needs that many candidates before its own, so smaller c cannot work and stay
    // at infinity.
    for (int c = level; c < candidates; ++c) {
      const double miss = difficulties[c] - curve[level];
      const double costIfTaken = cost[c] + miss * miss;
      // Strictly less, so of two equally good choices the earlier candidate stays.
      takes[level][c] = costIfTaken < next[c];
      next[c + 1] = std::min(costIfTaken, next[c]);
    }
    cost = std::move(next);
  }

  std::vector<int> chosen(levels);
  for (int level = levels - 1, c = candidates - 1; level >= 0; --c) {
    // Difficulties 1, 2, 4 on the curve 1, 4 take index 2, pass over 1 and take 0.
    if (takes[level][c]) chosen[level--] = c;
  }
  return chosen;
}

}  // namespace dozen::levels
