// Choosing a game's levels from a pool of candidates, so that difficulty rises as planned.
#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace dozen::levels {

/// The difficulty wanted at one level, counted from 1.
struct CurvePoint {
  int level;
  double difficulty;
};

/// The difficulty wanted at every level, on straight lines between `points`. Those are in order, from level 1
/// to the last level.
std::vector<double> Curve(std::span<const CurvePoint> points);

/// One index into `difficulties`, which is sorted, for each entry of `curve`: the rising choice that strays
/// least from it. Throws `std::runtime_error` when there are too few to choose from.
std::vector<int> FitToCurve(std::span<const double> difficulties, std::span<const double> curve);

/// One candidate of `pool` for each entry of `curve`, never easier than the one before. `difficultyOf` is a
/// function or a member; equally hard candidates keep their order.
template <class Candidate>
std::vector<Candidate> ChooseRising(std::vector<Candidate> pool, std::span<const double> curve,
                                    auto difficultyOf) {
  std::ranges::stable_sort(pool, {}, difficultyOf);
  std::vector<double> difficulties;
  difficulties.reserve(pool.size());
  for (const Candidate& candidate : pool) difficulties.push_back(std::invoke(difficultyOf, candidate));
  std::vector<Candidate> chosen;
  for (const int index : FitToCurve(difficulties, curve)) chosen.push_back(std::move(pool[index]));
  return chosen;
}

}  // namespace dozen::levels
