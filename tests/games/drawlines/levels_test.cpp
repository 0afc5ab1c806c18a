// The missions that the game ships with.
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "games/drawlines/rules/board.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/drawlines/difficulty.h"
#include "tools/levels/drawlines/generator.h"

namespace dozen::DrawLines {
namespace {

class DrawLinesLevels : public testing::TestWithParam<int> {};

TEST_P(DrawLinesLevels, FillTheBoardDifferAndGrowHarder) {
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
    SCOPED_TRACE(difficulties.size() + 1);
    Cover cover;
    std::vector<int> cells;
    for (const DotsPair& pair : level.dotsPairs) {
      EXPECT_THAT(grid[pair.firstDot.index].adjacents, testing::Not(testing::Contains(pair.secondDot.index)));
      cover.push_back(pair.path);
      cells.insert(cells.end(), pair.path.begin(), pair.path.end());
    }
    std::ranges::sort(cells);
    ASSERT_EQ(cells, everyCell);
    EXPECT_TRUE(seen.insert(Fingerprint(cover, side)).second);
    difficulties.push_back(Rate(cover, side).difficulty);
  }
  EXPECT_TRUE(std::ranges::is_sorted(difficulties));
  EXPECT_GT(difficulties.back(), 1.8 * difficulties.front());
}

INSTANTIATE_TEST_SUITE_P(Missions, DrawLinesLevels, testing::Range(kFirstMission, kLastMission + 1));

}  // namespace
}  // namespace dozen::DrawLines
