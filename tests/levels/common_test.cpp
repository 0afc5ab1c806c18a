/*
 * Checks seeded random numbers, a map run on several threads, a path search and the choice of
 * values along a curve. The tests share no state. Random results are judged by their spread or by
 * comparing runs, the rest against answers small enough to work out by hand.
 */
#include <gmock/gmock.h>

#include <set>

#include "tools/levels/common/curve.h"
#include "tools/levels/common/parallel.h"
#include "tools/levels/common/search.h"

namespace dozen::levels {
namespace {

using testing::ElementsAre;
using testing::Optional;

TEST(Rng, RangesIncludeBothEndsAndShufflesReachEveryOrder) {
  Rng rng(1);
  std::set<int> numbers;
  std::set<std::string> orders;
  // With the seed fixed the draws repeat exactly, and a hundred are plenty to meet all six orders
  // of three letters.
  for (int draw = 0; draw < 100; ++draw) {
    numbers.insert(rng.Range(-1, 2));
    std::string letters = "abc";
    rng.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(numbers, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(orders.size(), 6u);
}

TEST(ParallelMap, DependsOnTheSeedAndTheLabelButNotOnTheThreads) {
  const auto draw = [](const Options& options, const std::string& label) {
    return ParallelMap(options, label, 200, [](int, Rng& rng) { return rng.Next(); });
  };
  const auto numbers = draw({.jobs = 1}, "a");
  // A repeated number would suggest that two items drew from the same random stream.
  EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 200u);
  EXPECT_EQ(numbers, draw({.jobs = 3}, "a"));
  EXPECT_NE(numbers, draw({.jobs = 1}, "b"));
  EXPECT_NE(numbers, draw({.seed = 2}, "a"));
}

TEST(ParallelMap, PassesOnAFailure) {
  const auto failOnce = [](int index, Rng&) { return index == 5 ? throw std::range_error("five") : index; };
  EXPECT_THROW(ParallelMap({}, "failing", 20, failOnce), std::range_error);
}

TEST(ShortestPath, FindsTheFewestMovesOrNone) {
  const auto path = [](int goal, std::size_t maxStates) {
    const auto addOrDouble = [](int number, auto reach) {
      if (number >= 20) return;
      reach('+', number + 1);
      reach('*', number * 2);
    };
    return ShortestPath<int, char>(
        3, addOrDouble, [&](int number) { return number == goal; }, maxStates);
  };
  EXPECT_THAT(path(3, 100), Optional(testing::IsEmpty()));
  // 3 doubled is 6, plus 1 is 7, doubled is 14.
  EXPECT_THAT(path(14, 100), Optional(ElementsAre('*', '+', '*')));
  // A path exists, but four states are too few to find it, so the search gives up.
  EXPECT_FALSE(path(14, 4));
  EXPECT_FALSE(path(2, 100));
}

TEST(Curve, ChoosesTheClosestRisingCandidatesEachOnce) {
  const CurvePoint points[] = {{1, 2}, {3, 6}, {5, 20}};
  const std::vector<double> curve = Curve(points);
  EXPECT_THAT(curve, ElementsAre(2, 4, 6, 13, 20));
  // 14 is nearer to 13 than 9 is, but taking it there would leave only 50 for the target 20.
  EXPECT_THAT(ChooseRising<int>({50, 9, 1, 2, 5, 5, 14, 3}, curve, std::identity()),
              ElementsAre(2, 3, 5, 9, 14));
  EXPECT_THROW(ChooseRising<int>({1, 2}, curve, std::identity()), std::runtime_error);
}

TEST(WriteAsset, ReportsAFailure) { EXPECT_ANY_THROW(WriteAsset({.out = "/dev"}, "full", "level")); }

}  // namespace
}  // namespace dozen::levels
