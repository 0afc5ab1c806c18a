// The whole game, played through.
#include "tests/games/sudoku/sudoku_test.h"

namespace dozen::Sudoku {
namespace {

class SudokuWalk : public SudokuTest, public testing::WithParamInterface<int> {};

TEST_P(SudokuWalk, EveryLevelIsWonByTapping) {
  const GameType type = kBoardSizes[GetParam()].type;
  const int count = std::array{70, 140, 210}[GetParam()];
  Start();
  OpenLevel(type, 1);
  FollowTutorial();

  // The level that the next-level button should have brought up. When the walk goes from 1 to 5
  // this is 2, so level 5 is opened by setting it and replaying.
  int shown = 1;
  for (const int id : LevelsToWalk(count)) {
    SCOPED_TRACE(id);
    if (id != shown) {  // The walk skips levels.
      GameFacade::Instance()->SetCurrentLevel(id);
      Open({"Pause_btn", "ButtonBox/Replay_btn"});
    }
    ASSERT_EQ(Board().levelIdText->text, fmt::format("Level {:02}", id));
    FillBoard();
    ASSERT_EQ(Prefs().GetInt(ProgressKey(type)), id);
    driver->Tap("BOX/NextLevel_btn");
    driver->Wait(0.3);
    shown = id + 1;
  }
  // After the last level the number is expected to stay at `count` instead of going on to `count`
  // + 1.
  EXPECT_EQ(driver->TextOf("LevelIdText"), fmt::format("Level {}", count));

  Restart();
  TapAndSettle("BtnSudoku");
  EXPECT_EQ(driver->TextOf(fmt::format("ScheduleText_{}", ContentOf(type).word)),
            fmt::format("{0}/{0}", count));
}

INSTANTIATE_TEST_SUITE_P(Sizes, SudokuWalk, testing::Range(0, 3));

TEST_P(SudokuWalk, SurvivesRandomPlay) {
  const GameType type = kBoardSizes[GetParam()].type;
  GiveSolved(type, 30);
  int visit = 0;
  // Visits 0, 1 and 2 open levels 1, 2 and 1, both among the 30 stored as solved.
  PlayAtRandom(600, GetParam(), [&] { OpenLevel(type, 1 + visit++ % 2); });
}

}  // namespace
}  // namespace dozen::Sudoku
