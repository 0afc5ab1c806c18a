// The whole game, played through.
#include "tests/games/shikaku/shikaku_test.h"

namespace dozen::shikaku {
namespace {

class ShikakuWalk : public ShikakuTest, public testing::WithParamInterface<int> {};

TEST_P(ShikakuWalk, EveryLevelIsWonByPainting) {
  const int difficulty = GetParam();
  Start();
  OpenLevel(difficulty, 1);

  for (const int level : LevelsToWalk(totalLevel)) {
    SCOPED_TRACE(level);
    // cLevel counts from 0. After btnConti the next level is already open, so the menus are needed
    // only when the walk jumps ahead.
    if (Data().cLevel != level - 1) {  // The walk skips levels.
      Go({"btnLevel", "btnDiff"});
      ChooseLevel(difficulty, level);
    }
    ASSERT_EQ(driver->TextOf("lb_level"), fmt::format("Level {}", level));
    SolveLevel();
    ASSERT_EQ(Prefs().GetInt(fmt::format("shikaku_{}_{}", difficulty, level - 1)), 1);
    // The last level offers no btnConti, which is checked after the loop.
    if (level < totalLevel) TapAndSettle("btnConti");
  }
  EXPECT_FALSE(driver->Sees("btnConti"));
  Go({"bg/btnBack"});
  EXPECT_TRUE(driver->CanTap("level50"));
}

// Range() leaves out its end, so the runs cover 0 to kDifficulties - 1.
INSTANTIATE_TEST_SUITE_P(Difficulties, ShikakuWalk, testing::Range(0, kDifficulties));

TEST_F(ShikakuTest, SurvivesRandomPlay) {
  options.preferences = {{"sound_enabled", 1}, {"music_enabled", 1}};
  int visit = 0;
  PlayAtRandom(1500, 1, [&] {
    OpenLevel(1, 1);
    // Visits 3, 6, 9 and so on start from a painted solution, so that random taps also meet the
    // win.
    if (++visit % 3 == 0) PaintSolution();
  });
}

}  // namespace
}  // namespace dozen::shikaku
