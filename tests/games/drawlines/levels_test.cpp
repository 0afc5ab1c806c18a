// The missions that the game ships with.
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "games/drawlines/rules/board.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/drawlines/difficulty.h"
#include "tools/levels/drawlines/fill.h"
#include "tools/levels/drawlines/generator.h"

namespace dozen::DrawLines {
namespace {

// The parameter is the number of a mission, so each mission is reported as a test of its own.
class DrawLinesLevels : public testing::TestWithParam<int> {};

TEST_P(DrawLinesLevels, NeedTheWholeBoardDifferAndGrowHarder) {
  const LevelsManager mission =
      ParseMission(levels::ReadSourceAsset("drawlines/" + MissionPath(GetParam()) + ".json"));
  const int side = SideOfMission(GetParam());
  ASSERT_EQ(mission.numberOfRows, side);
  ASSERT_EQ(mission.numberOfCols, side);
  ASSERT_EQ(mission.levels.size(), 50u);

  const std::vector<GridCell> grid = BuildTheGrid(side, side);
  std::vector<int> everyCell(grid.size());
  std::iota(everyCell.begin(), everyCell.end(), 0);

  std::set<std::vector<std::pair<int, int>>> seen;
  std::vector<double> difficulties;
  for (const Level& level : mission.levels) {
    // One difficulty is stored for each level done, so the size plus one is the number of the
    // current level.
    SCOPED_TRACE(difficulties.size() + 1);
    Cover cover;
    std::vector<int> cells;
    for (const DotsPair& pair : level.dotsPairs) {
      // Dots on neighbouring cells could be joined in a single step, which would make the pair
      // trivial.
      EXPECT_THAT(grid[pair.firstDot.index].adjacents, testing::Not(testing::Contains(pair.secondDot.index)));
      cover.push_back(pair.path);
      cells.insert(cells.end(), pair.path.begin(), pair.path.end());
    }
    std::ranges::sort(cells);
    // After sorting, equality means that the paths cover each cell exactly once. The checks below
    // take the paths as a full cover, so the test stops here if they are not.
    ASSERT_EQ(cells, everyCell);
    EXPECT_EQ(NeedsEveryCell(cover, side), true) << "can be won with cells left empty";
    EXPECT_TRUE(seen.insert(Fingerprint(cover, side)).second);
    difficulties.push_back(Rate(cover, side).difficulty);
  }
  EXPECT_TRUE(std::ranges::is_sorted(difficulties));
  // Sorted alone would allow a mission of equal levels. If the first level rates 10, the last must
  // rate above 18.
  EXPECT_GT(difficulties.back(), 1.8 * difficulties.front());
}

// The end of Range is exclusive, hence the + 1 to include the last mission.
INSTANTIATE_TEST_SUITE_P(Missions, DrawLinesLevels, testing::Range(kFirstMission, kLastMission + 1));

/// The fewest cells by trying every way for every pair in turn, so that it owes nothing to the level tool.
int FewestByTryingAll(const Cover& cover, const std::vector<GridCell>& grid) {
  std::vector<bool> taken(grid.size());
  // Every dot is taken from the start, so no path can run through the dot of another pair. Those
  // two cells per pair are also the starting value of used.
  for (const Path& path : cover) taken[path.front()] = taken[path.back()] = true;
  // One more than the board holds, so that a solution filling every cell still counts as an
  // improvement. This value is returned if the pairs cannot all be joined.
  int best = static_cast<int>(grid.size()) + 1, used = 2 * static_cast<int>(cover.size());
  const auto lay = [&](auto& self, std::size_t pair, int head) -> void {
    if (pair == cover.size()) {
      best = std::min(best, used);
      return;
    }
    // Cells are only added further down a branch, so one that has reached the best count cannot
    // beat it.
    if (used >= best) return;
    for (const int next : grid[head].adjacents) {
      // The goal is tested before taken, because the goal dot is itself marked as taken. After the
      // last pair the head is no longer used, so 0 stands in for it.
      if (next == cover[pair].back()) {
        self(self, pair + 1, pair + 1 < cover.size() ? cover[pair + 1].front() : 0);
      } else if (!taken[next]) {
        taken[next] = true;
        ++used;
        self(self, pair, next);
        --used;
        taken[next] = false;
      }
    }
  };
  lay(lay, 0, cover.front().front());
  return best;
}

TEST(DrawLinesFill, FewestCellsAgreesWithTryingEveryWay) {
  // Drawn over the whole grid, the pairs still join on half of it: the inner one directly, the outer round
  // it.
  const Cover looped{{0, 4, 8, 12, 13, 14, 15, 11, 7, 3}, {1, 5, 9, 10, 6, 2}};
  // Dots 1 and 2 are neighbours and need 2 cells. The outer pair goes 0, 4, 5, 6, 7, 3, which is 6
  // more, so 8 of 16 cells are enough.
  EXPECT_EQ(FewestCells(looped, 4), 8);
  EXPECT_EQ(NeedsEveryCell(looped, 4), false);
  EXPECT_EQ(FewestCells(looped, 4, 1), std::nullopt);

  for (const int side : {4, 5}) {
    const std::vector<GridCell> grid = BuildTheGrid(side, side);
    levels::Rng rng(side);
    int whole = 0;
    // Making a cover can fail, so only successes are counted and each side is tested on exactly 40
    // covers.
    for (int made = 0; made < 40;) {
      const std::optional<Cover> cover = MakeCover(side, rng.Range(2, side), rng.Fraction(), rng);
      if (!cover) continue;
      ++made;
      const int fewest = FewestByTryingAll(*cover, grid);
      EXPECT_EQ(FewestCells(*cover, side), fewest) << side << " " << made;
      EXPECT_EQ(NeedsEveryCell(*cover, side), fewest == side * side) << side << " " << made;
      whole += fewest == side * side;
    }
    // Covers of both kinds must have turned up, or one of the two answers of NeedsEveryCell would
    // have gone untested on this side.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, 40);
  }
}

}  // namespace
}  // namespace dozen::DrawLines
