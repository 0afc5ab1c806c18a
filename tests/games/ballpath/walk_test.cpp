// The whole game, played through.
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/rules/const.h"
#include "tests/games/ballpath/ballpath_test.h"

namespace dozen::Wendary {
namespace {

class BallpathWalk : public BallpathTest, public testing::WithParamInterface<std::tuple<LevelMode, int>> {};

// Each instance plays one mode and one world from its first level. The world is unlocked through a
// preference before Start.
TEST_P(BallpathWalk, EveryLevelIsWonWithThreeStarsByDragging) {
  const auto [mode, world] = GetParam();
  Give(fmt::format("unlock_world_{}_{}", NameOf(mode), world), 1);
  Start();
  OpenLevel({mode, world, 0});

  for (const int number : LevelsToWalk(Const::NUMLEVEL)) {
    SCOPED_TRACE(number);
    const int level = number - 1;
    // Preferences count levels from 0 and titles from 1. After a skip, Replay reloads the board at
    // the index just written.
    if (Prefs::currentLevel() != level) {  // The walk skips levels.
      Prefs::SetCurrentLevel(level);
      Prefs::SetUnlockedLevel(mode, world, level);
      TapAndSettle("Footer/Replay");
    }
    SolveLevel();
    ASSERT_EQ(driver->TextOf("Content/Title"), fmt::format("Level {}", number));
    EXPECT_EQ(Prefs::GetNumStar(world, level), 3);
    // The zero-based index of the next level equals the number just won: winning level 1 unlocks
    // index 1.
    EXPECT_EQ(Prefs::unlockedLevel(), number);
    TapAndSettle("Content/Next");
  }
  EXPECT_EQ(driver->Scene(), "SelectLevel");
  // For the last world this asks about index NUMWORLD, one past the worlds played here.
  EXPECT_TRUE(Prefs::IsWorldUnlocked(mode, world + 1));
}

INSTANTIATE_TEST_SUITE_P(Worlds, BallpathWalk,
                         testing::Combine(testing::ValuesIn(kModes), testing::Range(0, Const::NUMWORLD)));

TEST_F(BallpathTest, SurvivesRandomPlay) {
  Give("prompt", 3);
  Give("IsDebug", 1);
  int visits = 0;
  PlayAtRandom(1500, 1, [&] {
    // Six visits pair the first two modes with levels 0 to 2.
    OpenLevel({kModes[visits % 2], 0, visits % 3});
    ++visits;
  });
}

}  // namespace

}  // namespace dozen::Wendary
