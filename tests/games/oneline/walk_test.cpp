// The whole game, played through.
#include "games/oneline/play/content.h"
#include "tests/games/oneline/oneline_test.h"

namespace dozen::OneLine {
namespace {

class OneLineWalk : public OneLineTest, public testing::WithParamInterface<int> {};

TEST_P(OneLineWalk, EveryLevelIsWonInOneStroke) {
  const int world = GetParam();
  // The parentheses matter: world 3 needs {25, 25}, one entry for each world before it, and world
  // 1 an empty list.
  GivePassed(std::vector(world - 1, 25));
  Start();
  OpenLevel(world, 1);

  for (const int level : LevelsToWalk(LevelData::totalLevelsPerWorld)) {
    SCOPED_TRACE(level);
    // Next already leads to the following level, so only a jump has to set the number and reload
    // the board through Reset.
    if (Chosen().levelSelected != level) {  // The walk skips levels.
      Chosen().levelSelected = level;
      TapAndSettle("Footer/Reset");
    }
    ASSERT_EQ(driver->TextOf("Header/Title"), fmt::format("Level {}", level));
    SolveLevel();
    ASSERT_TRUE(Saved().IsLevelCrossed(world, level));
    driver->Tap("Content/Next");
    driver->Wait(0.1);
  }
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("World1"));
}

// Range leaves out its end, hence the + 1 to include the last world.
INSTANTIATE_TEST_SUITE_P(Worlds, OneLineWalk, testing::Range(1, LevelData::kWorldCount + 1));

TEST_F(OneLineTest, SurvivesRandomPlay) {
  options.preferences = {{"prompt", 5}, {"MyCoin", 2000}};
  // Each start is level 4 of a world with nothing passed, the last one open there, with a first
  // line drawn.
  PlayAtRandom(1500, 1, [this] {
    GivePassed({25, 25});
    OpenLevel(3, 4);
    const Ways first = Figure().drawing().ways().front();
    Trace({first.startingGridPosition, first.endGridPositon});
  });
}

}  // namespace
}  // namespace dozen::OneLine
