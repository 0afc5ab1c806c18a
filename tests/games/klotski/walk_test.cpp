// The whole game, played through.
#include "games/klotski/play/level_controller.h"
#include "games/klotski/rules/const.h"
#include "tests/games/klotski/klotski_test.h"

namespace dozen::Klotski {
namespace {

class KlotskiWalk : public KlotskiTest, public testing::WithParamInterface<int> {};

TEST_P(KlotskiWalk, EveryLevelIsWonWithThreeStarsByDragging) {
  const int world = GetParam();
  // Earlier worlds are passed in full, so that their stars open this one.
  for (int earlier = 1; earlier < world; ++earlier) GivePassed(earlier, 64);
  Start();
  OpenLevel(world, 1);

  for (const int level : LevelsToWalk(Const::WORLD_LEVELS[world - 1])) {
    SCOPED_TRACE(level);
    // Next leads to the following level, so when the walk jumps ahead the level is set by hand and
    // Replay loads it.
    if (LevelController::GetCurrentLevel(world) != level) {  // The walk skips levels.
      LevelController::SetCurrentLevel(world, level);
      TapAndSettle("Footer/Replay");
    }
    SolveLevel();
    ASSERT_EQ(driver->TextOf("Content/Title"), fmt::format("Level {}", level));
    EXPECT_EQ(LevelController::GetNumStarInWorld(world, level, 0), 3);
    // Also holds for the last level, where the number goes one past the end of the world.
    EXPECT_EQ(LevelController::GetUnlockLevel(world), level + 1);
    TapAndSettle("Content/Next");
  }
  // After the last level, Next has nothing to open and goes back to the level screen.
  EXPECT_EQ(driver->Scene(), "SelectLevel");
}

// The end of a Range is left out, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Worlds, KlotskiWalk, testing::Range(1, Const::kWorldCount + 1));

TEST_F(KlotskiTest, SurvivesRandomPlay) {
  GivePassed(1, 5);
  PlayAtRandom(1500, 1, [this] { OpenLevel(1, 3); });
}

}  // namespace
}  // namespace dozen::Klotski
