// A whole game in each mode, and play with no plan.
#include "tests/games/blocks/blocks_test.h"

namespace dozen::blocks {
namespace {

class BlocksWholeGame : public BlocksTest, public testing::WithParamInterface<GameMode> {};

TEST_P(BlocksWholeGame, GoesThroughUndoLeavingLosingAndARevive) {
  // The 200 coins are the exact price of the revive near the end, which must leave 0.
  StartAsRegular(200);
  Enter();
  Open({"paused", "Modes", NameOf(GetParam())});
  ASSERT_EQ(GamePlay::GamePlayMode(), GetParam());

  // Until a line has cleared.
  std::string beforeLastDrop;
  // A drop that clears nothing raises the count, so the loop goes on until the count falls. With 9
  // filled cells in a row, a Dot that completes it takes the count from 9 to 0, and beforeLastDrop
  // keeps the board with the 9.
  for (int filled = 0; FilledCells() >= filled;) {
    filled = FilledCells();
    beforeLastDrop = State();
    // A fatal failure inside a helper merely returns from that helper. Without this check the loop
    // could spin forever on a board that no longer changes.
    ASSERT_NO_FATAL_FAILURE(PlayOneMove(Care::Tidy));
  }
  const std::string left = State();
  Leave();
  Restart();
  Enter();
  EXPECT_EQ(State(), left);
  // Taking back the last drop must also bring back the line it cleared, from the undo stored
  // before the restart.
  TapAndSettle("Undo");
  EXPECT_EQ(State(), beforeLastDrop);

  while (Game().IsRunning()) ASSERT_NO_FATAL_FAILURE(PlayOneMove(Care::Careless));
  WaitForGameOver();
  driver->Paint();
  EXPECT_EQ(driver->TextOf("Card/Score"), std::to_string(Score()));
  EXPECT_GE(Prefs().GetInt("bestscore_" + std::string(NameOf(GetParam()))), Score());

  TapAndSettle("Revive");
  EXPECT_EQ(Prefs().GetInt("MyCoin"), 0);
  // A revive deals the first shape of the mode's list in every place of the tray.
  EXPECT_THAT(Tray(), testing::Each(ShapesOf(GetParam())[0].name));
  const std::string revived = State();
  Open({"paused", "Home"});
  Enter();
  EXPECT_EQ(State(), revived);
  PlayOneMove(Care::Tidy);
}

INSTANTIATE_TEST_SUITE_P(, BlocksWholeGame,
                         testing::Values(GameMode::classic, GameMode::plus, GameMode::bomb, GameMode::hexa,
                                         GameMode::timer),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_F(BlocksTest, SurvivesRandomPlay) {
  options.preferences = {{"MyCoin", 5000}};
  int visit = 0;
  PlayAtRandom(1500, 6, [&] {
    // Every third visit goes to the hexaShape button, the others to tenfold.
    Enter(++visit % 3 == 0 ? "hexaShape" : "tenfold");
    if (driver->CanTap("Ok")) Open({"Ok", "Ok"});
    if (visit % 2 == 1 || !driver->CanTap("paused")) return;
    // Odd visits have returned by now. Even ones walk through the five modes: visit 2 gives mode
    // 1, visit 8 mode 4 and visit 10 mode 0 again.
    Open({"paused", "Modes", NameOf(static_cast<GameMode>(visit / 2 % 5))});
    if (driver->CanTap("Ok")) TapAndSettle("Ok");
    // Random drags seldom land a shape, so it is left a crowded board.
    for (int move = 0; move < 9 && Game().IsRunning(); ++move) PlayOneMove(Care::Careless);
  });
}

}  // namespace
}  // namespace dozen::blocks
