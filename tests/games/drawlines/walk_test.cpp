// The whole game, played through.
#include "services/level_controller.h"
#include "tests/games/drawlines/drawlines_test.h"

namespace dozen::DrawLines {
namespace {

class DrawLinesWalk : public DrawLinesTest, public testing::WithParamInterface<int> {};

TEST_P(DrawLinesWalk, EveryLevelIsWonByDragging) {
  const int mission = GetParam();
  Start();
  OpenLevel(mission, 1);
  for (const int level : LevelsToWalk(50)) {
    SCOPED_TRACE(level);
    // Setting the ID alone leaves the old board in place, so the level has to be created again
    // before it is solved.
    if (LevelsTable::currentLevelID() != level) {  // The walk skips levels.
      LevelsTable::currentLevelID() = level;
      Game().CreateNewLevel();
    }
    ASSERT_EQ(driver->TextOf("LevelText/Level"), fmt::format("Level {}", level));
    Solve();
    ASSERT_EQ(Saved(mission, level).starsLevel, StarsNumber::THREE);
    // The win must open the next level on this mission's side.
    EXPECT_EQ(LevelController::GetMaxLevel(SideOfMission(mission)), level + 1);
    driver->Tap("Card/Next");
    driver->Wait(0.1);
  }
  EXPECT_EQ(driver->Scene(), "Levels");
}

// `Range` leaves out its end, hence the one added to take in the last mission.
INSTANTIATE_TEST_SUITE_P(Missions, DrawLinesWalk, testing::Range(kFirstMission, kLastMission + 1));

TEST_F(DrawLinesTest, SurvivesRandomPlay) {
  options.preferences.emplace_back("IsDebug", 1);
  int visit = 0;
  // The remainder sends successive visits to the first three missions in turn, each at level 1.
  PlayAtRandom(1500, 1, [&] { OpenLevel(kFirstMission + visit++ % 3, 1); });
}

}  // namespace
}  // namespace dozen::DrawLines
