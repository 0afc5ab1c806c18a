// On the board: dropping, clearing, the tools, the timer, the bombs and losing.
#include <fmt/core.h>

#include "app/sheet.h"
#include "services/config.h"
#include "tests/games/blocks/blocks_test.h"

namespace dozen::blocks {
namespace {

using platform::RecordedCall;
using testing::Contains;
using testing::ElementsAre;
using BlocksPlay = BlocksTest;

/// The top row and the left column lack only the cell that they share.
constexpr const char* kCross = ".#########/#/#/#/#/#/#/#/#/#";
/// No two empty cells touch, and no line lacks fewer than two.
constexpr const char* kSieve =
    ".####.####/#.####.###/##.####.##/###.####.#/####.####./"
    ".####.####/#.####.###/##.####.##/###.####.#/####.####.";

int Coins() { return Config::SharedConfig().MyCoin(); }

TEST_F(BlocksPlay, APreviewShowsWhereAShapeFitsAndABadDropChangesNothing) {
  Resume(Position(GameMode::classic, "#", {"Across3", "Dot", ""}));
  const std::string before = State();
  Hold(0, {5, 5});
  // The anchor is {5, 5}, so this neighbour shows that the whole shape is previewed, at half
  // opacity.
  EXPECT_EQ(Game().board->ImageOf({5, 6}).color, style::kOrange.WithAlpha(0.5f));
  driver->Move({540, 1700});
  EXPECT_EQ(Game().board->ImageOf({5, 6}).color, kEmptyCell.dark);
  driver->Up();

  // The shape reaches to both sides of its anchor. On {0, 1} it meets the filled {0, 0}, on {0, 0}
  // it also passes the left rim, and on {4, 9} the right one.
  for (const Cell anchor : {Cell{0, 1}, {0, 0}, {4, 9}}) {
    Drop(0, anchor);
    // A drag across the board with nothing in hand must not pick up or place a shape.
    driver->Drag({540, 900}, {300, 700});
    EXPECT_EQ(State(), before);
    // Position is relative to the slot, so zero means that the shape is back home.
    EXPECT_EQ(Game().tray->ShapeIn(0)->node().Position(), Vec2());
  }
}

TEST_F(BlocksPlay, AShapeHeldWhenTheWindowLosesFocusTheAppPausesOrAWindowOpensGoesBack) {
  const std::pair<GameMode, std::string> games[] = {{GameMode::classic, "Dot"}, {GameMode::hexa, "HexDot"}};
  for (const auto& [mode, dot] : games) {
    // The folder and the preferences both outlive a pass of the loop, and the second mode must not
    // start from the first one's game.
    UseANewDataFolder();
    options.preferences.clear();
    Resume(Position(mode, "#", {dot, dot, ""}));
    const std::string before = State();
    const std::function<void()> interruptions[] = {[&] { driver->SetFocus(false); },
                                                   [&] { driver->Background(); },
                                                   [&] {
                                                     // A second finger presses pause while the first
                                                     // still holds the shape.
                                                     driver->Down(driver->CentreOf("paused"), 1);
                                                     driver->Up(1);
                                                     driver->Wait(1);
                                                   },
                                                   [&] { ShowNotice("", ""); }};
    for (const auto& interrupt : interruptions) {
      SCOPED_TRACE(&interrupt - interruptions);
      Hold(0, {5, 5});
      interrupt();
      // The finger lifts only after the interruption, over a cell where the shape would fit. A
      // shape still in hand would be placed here.
      driver->Up();
      // Focus and foreground are restored after every kind of interruption, so that the next one
      // starts from the same state.
      driver->SetFocus(true);
      driver->Foreground();
      driver->Wait(1);
      EXPECT_EQ(State(), before);
      ASSERT_TRUE(Game().tray->ShapeIn(0));
      EXPECT_EQ(Game().tray->ShapeIn(0)->node().Position(), Vec2());
      // Only some interruptions leave a window open, so each is closed only if it shows.
      if (driver->Sees("Sheet/Content/Confirm")) driver->Tap("Sheet/Content/Confirm");
      if (driver->Sees("Continue")) TapAndSettle("Continue");
    }
    DropAndSettle(0, {5, 5});
    // One cell came with the position and one from this drop, so none of the interrupted holds
    // placed anything.
    EXPECT_EQ(FilledCells(), 2) << "the game goes on";
  }
}

TEST_F(BlocksPlay, AOneCellShapeIsAsLargeInTheTrayAsInTheFingerOnEitherBoard) {
  const struct {
    GameMode mode;
    std::string dot, larger;
  } boards[] = {{GameMode::classic, "Dot", "Square"}, {GameMode::hexa, "HexDot", "HexPair1"}};
  for (const auto& [mode, dot, larger] : boards) {
    SCOPED_TRACE(dot);
    Resume(Position(mode, "#", {dot, larger, ""}));
    // Measures one drawn cell of a shape, found by the end of its path so that it matches in the
    // tray and in the finger. A shape that isn't drawn gives 0, which fails the comparison below.
    const auto widthOf = [this](const std::string& shape) {
      const std::string path = shape + "(Clone)/blocksContainer/Cell";
      const std::vector<SeenObject> seen = driver->Tree();
      const auto found = std::ranges::find_if(
          seen, [&path](const SeenObject& object) { return object.path.ends_with(path); });
      return found == seen.end() ? 0.f : found->rect.Size().x;
    };
    const float inTray = widthOf(dot);
    EXPECT_GT(inTray, widthOf(larger)) << "it stands out in the tray";
    Hold(0, {5, 5});
    // Picking the shape up must not rescale it by more than a pixel.
    EXPECT_NEAR(widthOf(dot), inTray, 1);
    driver->Up();
  }
}

TEST_F(BlocksPlay, ARowAndAColumnTogetherScoreAsTwoLines) {
  Resume(Position(GameMode::classic, kCross, {"Dot", "Square", ""}));
  Drop(0, {0, 0});
  driver->Wait(1);
  EXPECT_EQ(FilledCells(), 0);
  // The start is 1000, the one cell adds 10 and the two lines together add 300. A single line adds
  // 100, as the hexagon test shows.
  EXPECT_EQ(driver->TextOf("Text-Score"), "1310");
  EXPECT_EQ(driver->TextOf("Text-Best"), "Best : 1310");
  EXPECT_EQ(Prefs().GetInt("bestscore_classic"), 1310);
  // The classic tray keeps its gaps: the other shape stays in its slot and no new one comes until
  // the last is used.
  EXPECT_THAT(Tray(), ElementsAre("", "Square", ""));

  DropAndSettle(1, {4, 4});
  // Dropping the last shape refills all three slots.
  EXPECT_THAT(Tray(), testing::Each(testing::Ne("")));
}

TEST_F(BlocksPlay, NothingActsOnHalfAClear) {
  const GameDocument start = Position(GameMode::classic, kCross, {"Dot", "Dot", "Dot"});
  Resume(start);
  const std::string before = State();
  Drop(0, {0, 0});
  // Tapped while the lines are still clearing. The outcome must be the full position before the
  // drop, never a partly cleared board.
  driver->Tap("Undo");
  driver->Wait(1);
  EXPECT_EQ(State(), before);

  Drop(0, {0, 0});
  // The corner counts as empty at once, so a second shape lands there during the clear. It adds 10
  // to 1310 and is the one cell left.
  Drop(1, {0, 0});
  driver->Wait(1);
  EXPECT_EQ(Score(), 1320);
  EXPECT_EQ(FilledCells(), 1);

  Resume(start);
  Drop(0, {0, 0});
  // Leaving in the middle of the clear must save its finished result, with the points and the
  // empty board.
  Leave();
  Enter();
  EXPECT_EQ(Score(), 1310);
  EXPECT_EQ(FilledCells(), 0);
}

TEST_F(BlocksPlay, OneShapeIsCarriedAtATimeAndAToolMakesThePlayerLetGo) {
  options.hasTouchScreen = true;
  Resume(Position(GameMode::classic, "#", {"Dot", "Square", "Dot"}), 100);
  Hold(0, {5, 5});
  // The second finger tries to take another shape while the first one holds its own. Its release
  // must place nothing.
  Hold(1, {2, 2}, 1);
  driver->Up(1);
  // The reroll goes through and spends the 100 coins. The first finger then lifts with nothing in
  // hand, so only the starting cell is filled and the preview is gone.
  driver->Down(driver->CentreOf("Refresh"), 1);
  driver->Up(1);
  driver->Up(0);
  EXPECT_EQ(FilledCells(), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Game().board->ImageOf({5, 5}).color, kEmptyCell.dark);
}

TEST_F(BlocksPlay, AHexagonDiagonalClearsAndTheTrayMovesUp) {
  Resume(Position(GameMode::hexa, "....#/.....#/......#/.......#", {"HexBar1", "HexDot", "HexPair1"}));
  // The dot closes a diagonal of five cells, from {0, 4} to {4, 8}. The score is 1000 + 10 for the
  // cell + 100 for the line.
  DropAndSettle(1, {4, 8});
  EXPECT_EQ(Score(), 1110);
  EXPECT_EQ(FilledCells(), 0);
  // Unlike the classic tray, the shapes after the used slot move up and a new one fills the last
  // slot.
  EXPECT_THAT(Tray(), ElementsAre("HexBar1", "HexPair1", testing::StartsWith("Hex")));
}

TEST_F(BlocksPlay, TheRerollCostsAHundredCoinsAndUndoKeepsWhatItBought) {
  // With 199 coins one reroll leaves 99, one too few for the next.
  Resume(Position(GameMode::classic, "#", {"Cross", "", "Cross"}), 199);
  EXPECT_FALSE(driver->CanTap("Undo"));
  TapAndSettle("Refresh");
  EXPECT_EQ(driver->TextOf("Coins/Text"), "99");
  const std::vector<std::string> bought = Tray();
  // The reroll fills the empty slot as well as replacing the two shapes.
  EXPECT_THAT(bought, testing::Each(testing::Not(testing::AnyOf("", "Cross"))));

  // Empties the record of host calls, so that the first call read below comes from the second tap.
  driver->host.TakeCalls();
  driver->Tap("Refresh");
  EXPECT_EQ(driver->host.TakeCalls().at(0).method, "ShowTips");
  DropAndSettle(0, {5, 5});
  // Undo takes back the drop but not the purchase before it, and there is just one step to take
  // back.
  TapAndSettle("Undo");
  EXPECT_EQ(Tray(), bought);
  EXPECT_FALSE(driver->CanTap("Undo"));
}

TEST_F(BlocksPlay, UndoAfterARerollKeepsTheShapesThatWereBought) {
  Resume(Position(GameMode::classic, "#", {"Cross", "", "Cross"}), 100);
  // This order is the reverse of the test above: here the drop comes first, so a step is waiting
  // when the reroll is bought.
  DropAndSettle(0, {5, 5});
  ASSERT_TRUE(driver->CanTap("Undo"));
  TapAndSettle("Refresh");
  const std::vector<std::string> bought = Tray();
  EXPECT_FALSE(driver->CanTap("Undo")) << "buying gives the undo step up";
  // Taps the place of the disabled button, which must change neither the tray nor the coins.
  driver->Tap(driver->CentreOf("Undo"));
  EXPECT_EQ(Tray(), bought);
  EXPECT_EQ(Config::SharedConfig().MyCoin(), 0);
  // Ending the app abruptly checks that the bought tray was already saved, and that the undo step
  // does not return with it.
  RestartAfterAKill();
  Enter();
  EXPECT_EQ(Tray(), bought);
  EXPECT_FALSE(driver->CanTap("Undo"));
}

float BarWidth() { return GamePlay::instance()->Timer->BarImage->node().Size().x; }

TEST_F(BlocksPlay, TheBarIsTheShareOfTimeLeftAndLinesGrowItSmoothlyByFiveSecondsEach) {
  Resume(Position(GameMode::timer, kCross, {"Dot", "Dot", "Dot"}));
  const TimerBar& timer = *Game().Timer;
  // The bar is 555 wide at 120 seconds. Half a second is added because the reading is in whole
  // seconds while the bar moves between them: 60 gives 555 * 60.5 / 120, about 280.
  const auto widthLeft = [] { return 555 * (static_cast<float>(Game().Timer->TimerValue()) + 0.5f) / 120; };
  // The waits add up to 60 seconds, which leaves 59 or 60 depending on where in a second the
  // reading falls.
  for (const double seconds : {12.0, 11.0, 37.0}) {
    driver->Wait(seconds);
    EXPECT_NEAR(BarWidth(), widthLeft(), 5) << timer.TimerValue() << " s left";
    EXPECT_EQ(timer.BarImage->color, Color::Hex(0x3C9C0F));
  }
  const int left = timer.TimerValue();
  ASSERT_THAT(left, testing::AnyOf(59, 60));

  const float before = BarWidth();
  Drop(0, {0, 0});
  // Two lines bring 5 seconds each, and the number takes them at once while the bar follows.
  EXPECT_EQ(timer.TimerValue(), left + 10);
  // Ten seconds are worth about 46 of width and three about 14. The bar must be below that step
  // just after the drop, past it 0.15 s later but still short of its goal, and there after another
  // 0.4 s.
  EXPECT_LT(BarWidth(), before + 555 * 3.0f / 120) << "no jump";
  driver->Wait(0.15);
  EXPECT_GT(BarWidth(), before + 555 * 3.0f / 120);
  EXPECT_LT(BarWidth(), widthLeft() - 5);
  driver->Wait(0.4);
  EXPECT_NEAR(BarWidth(), widthLeft(), 5) << "the bar has grown to the seconds left";
  const int gained = timer.TimerValue();
  driver->Tap("Undo");
  // Undo leaves the gained seconds in place.
  EXPECT_EQ(timer.TimerValue(), gained);

  Leave();
  Enter();
  EXPECT_THAT(Game().Timer->TimerValue(), testing::AnyOf(gained - 1, gained)) << "leaving costs no time";
  EXPECT_NEAR(BarWidth(), widthLeft(), 5);

  GameDocument nearlyFull = Position(GameMode::timer, kCross, {"Dot", "Dot", "Dot"});
  // 115 + 10 would be 125, so the gain has to stop at 120. One second may pass before the reading,
  // hence 119.
  nearlyFull.timerValue = 115;
  Resume(nearlyFull);
  Drop(0, {0, 0});
  EXPECT_THAT(Game().Timer->TimerValue(), testing::AnyOf(119, 120)) << "never above the full time";
}

TEST_F(BlocksPlay, TheLastSecondsLastAsLongAsTheyRead) {
  GameDocument game = Position(GameMode::timer, "#", {"Dot", "Dot", "Dot"});
  game.timerValue = 10;
  Resume(game);
  // Waits from the value shown, as starting may have used some time. A tenth of a second before
  // the end the game still runs; 1.2 s later it is over and the bar is empty.
  driver->Wait(Game().Timer->TimerValue() - 0.1);
  EXPECT_TRUE(Game().IsRunning());
  EXPECT_GT(BarWidth(), 0);
  driver->Wait(1.2);
  EXPECT_FALSE(Game().IsRunning());
  EXPECT_EQ(BarWidth(), 0);
}

TEST_F(BlocksPlay, TheTimerStandsStillWhileAnyWindowIsOverTheBoard) {
  Resume(Position(GameMode::timer, "#", {"Dot", "Dot", "Dot"}));
  const TimerBar& timer = *Game().Timer;
  const struct {
    std::vector<std::string_view> open;
    std::string_view close;
  } windows[] = {{{"paused"}, "Continue"}, {{"GiveUp"}, "Close"}, {{"paused", "SettingContent/Coins"}, "Ok"}};
  for (const auto& [open, close] : windows) {
    for (const std::string_view tap : open) TapAndSettle(tap);
    const int left = timer.TimerValue();
    const float width = BarWidth();
    driver->Wait(10);
    // Ten seconds pass under the window without changing the number, and the bar must keep exactly
    // the same width.
    EXPECT_EQ(timer.TimerValue(), left) << open.back();
    EXPECT_EQ(BarWidth(), width);
    driver->Tap(close);
    driver->Wait(3);
    // The clock has to go on after closing. Three seconds pass, less what the closing takes, so
    // two or three whole ones are counted.
    EXPECT_THAT(left - timer.TimerValue(), testing::AnyOf(2, 3)) << open.back();
  }

  // The host's own sheets, such as the coin-shortage tip, lie over the board as well.
  ShowNotice("", "");
  // The sheet needs a moment to open, so the time is read only afterwards.
  driver->Wait(1);
  const int left = timer.TimerValue();
  driver->Wait(10);
  EXPECT_EQ(timer.TimerValue(), left) << "a host sheet";
  driver->Tap("Sheet/Content/Confirm");
  driver->Wait(3);
  EXPECT_THAT(left - timer.TimerValue(), testing::AnyOf(2, 3)) << "a host sheet";
}

TEST_F(BlocksPlay, WhenTimeRunsOutTheShapeIsLetGoAndAReviveFillsTheBar) {
  GameDocument game = Position(GameMode::timer, "#", {"Dot", "Dot", "Dot"});
  game.timerValue = 2;
  // The coins cover one revive, which costs 200.
  Resume(game, 200);
  EXPECT_EQ(Game().Timer->BarImage->color, Color::Hex(0xDA2E2E));
  // The shape is still held when the two seconds run out. Lifting the finger after that must not
  // place it, so the filled count stays 1.
  Hold(0, {5, 5});
  driver->Wait(2);
  driver->Up();
  EXPECT_EQ(FilledCells(), 1);
  EXPECT_EQ(driver->TextOf("Banner/Reason"), "Time bar was over!");
  EXPECT_FALSE(driver->CanTap("paused"));
  WaitForGameOver();
  driver->Tap("Revive");
  // Straight after the tap the bar is still under half; a second later it is full. The number is
  // near 119 because the clock is already running again.
  EXPECT_LT(BarWidth(), 555 / 2) << "the bar grows to the full time";
  driver->Wait(1);
  EXPECT_NEAR(BarWidth(), 555, 10);
  EXPECT_NEAR(Game().Timer->TimerValue(), 119, 1);
  EXPECT_EQ(Game().Timer->BarImage->color, Color::Hex(0x3C9C0F));
}

TEST_F(BlocksPlay, BombsCountDownAreDefusedByALineAndArriveWithTheFifthDrop) {
  Resume(Position(GameMode::bomb, ".2########//9", {"Dot", "Dot", "Dot"}));
  // This cell is in neither bomb's row or column, so both only count down, and the 2 becomes 1.
  DropAndSettle(0, {5, 5});
  EXPECT_EQ(driver->TextOf("Block_0_1/txt-Bomb(Clone)/Text"), "1");
  // Closes the top row on the very move that would have brought its bomb to 0. The clear comes
  // first and removes it.
  DropAndSettle(1, {0, 0});
  EXPECT_FALSE(driver->Sees("Block_0_1/txt-Bomb(Clone)"));
  for (int move = 3; move <= 5; ++move) {
    // Checked before each move: only the 9 is left until the fifth drop adds a bomb.
    EXPECT_EQ(Game().bombs->bombPlacingDetails().size(), 1u);
    // Careless moves shun full lines, so the remaining bomb is not cleared by chance.
    PlayOneMove(Care::Careless);
  }
  const BombModedetails placed = Game().bombs->bombPlacingDetails().at(1);
  EXPECT_THAT(placed.counter, testing::AllOf(testing::Ge(6), testing::Le(9)));
  // Five drops have taken 9 down to 4.
  EXPECT_EQ(driver->TextOf("Block_2_0/txt-Bomb(Clone)/Text"), "4");

  Leave();
  Enter();
  // The document holds the counter a bomb was placed with, not the moves since, so it reads 9
  // again.
  EXPECT_EQ(driver->TextOf("Block_2_0/txt-Bomb(Clone)/Text"), "9") << "it is saved as it was placed";
}

TEST_F(BlocksPlay, ADropThatBothBlocksAndExplodesLosesOnceAndEmptiesTheBombsCells) {
  std::string rows = kSieve;
  // Index 1 is cell {0, 1} and index 3 is {0, 3}. The next drop brings the first bomb to 0, while
  // the other has moves to spare.
  rows[1] = '1';
  rows[3] = '7';
  Resume(Position(GameMode::bomb, rows, {"Dot", "BigSquare", ""}), 200);
  // Fills a lone gap in the last row. The big square has no room, so the game is lost for two
  // reasons in one move.
  DropAndSettle(0, {9, 9});
  WaitForGameOver();
  EXPECT_EQ(Config::SharedConfig().FailCount, 1);
  EXPECT_THAT(driver->host.calls, Contains(RecordedCall{"ShowInt", {"GameOverEliminate"}}).Times(1));
  // Of the two reasons, the lack of room is the one shown and stored.
  EXPECT_EQ(driver->TextOf("Card/Reason"), "No Space to fit any block!");
  const std::optional<GameDocument> stored = GameDocument::Parse(Prefs().GetString("GameData"));
  EXPECT_EQ(stored->gameOver, Loss::NoRoom);
  EXPECT_THAT(stored->bombs, testing::IsEmpty()) << "stored as the drop left it";

  TapAndSettle("Revive");
  EXPECT_FALSE(driver->Sees("GameOver"));
  // The sieve fills 8 of 10 cells in each row, 80 in all. The dot makes 81 and the two bombs'
  // cells are emptied, which leaves 79.
  EXPECT_EQ(FilledCells(), 79);
  // The anchor is the cell where the bomb with moves to spare stood.
  DropAndSettle(0, {0, 3});
}

TEST_F(BlocksPlay, ThreeRevivesAreAllThatAVisitAllows) {
  GameDocument game = Position(GameMode::classic, kSieve, {"BigSquare", "", ""});
  Resume(game, 1000);
  // Three rounds end in a revive. The fourth finds no chance left, and its taps must do nothing.
  for (int left = 3; left >= 0; --left) {
    while (Game().IsRunning()) ASSERT_NO_FATAL_FAILURE(PlayOneMove(Care::Careless));
    WaitForGameOver();
    EXPECT_EQ(driver->TextOf("useTimes"), fmt::format("{} chance{} left", left, left == 1 ? "" : "s"));
    ASSERT_EQ(driver->CanTap("Revive"), left > 0);
    // The place is read before the first tap, since the second tap comes when the button may no
    // longer answer. Two quick taps must cost only one revive.
    const Vec2 button = driver->CentreOf("Revive");
    for (int impatient = 0; impatient < 2; ++impatient) driver->Tap(button);
    driver->Wait(1);
  }
  // Three revives at 200 each: 1000 - 600.
  EXPECT_EQ(Coins(), 400);

  TapAndSettle("Retry");
  EXPECT_EQ(driver->TextOf("Text-Score"), "0");
  EXPECT_EQ(FilledCells(), 0);
  // Retry also resets what a visit counts, and drops the undo step of the lost game.
  EXPECT_EQ(Game().toolUseTimes, 0);
  EXPECT_FALSE(driver->CanTap("Undo"));
  DropAndSettle(0, {5, 5});
  driver->Wait(0.1);
  driver->Tap("Undo");
  // The undone drop returns its shape, so undo works in the new game too.
  EXPECT_EQ(Game().tray->Count(), 3);
}

TEST_F(BlocksPlay, TheCardsHomeAndCloseGiveALostGameUp) {
  for (const std::string_view way : {"Card/Close", "Card/Home"}) {
    // No two empty cells touch, so the square is blocked at once, and 199 coins are one short of a
    // revive.
    Resume(Position(GameMode::classic, kSieve, {"Square", "", ""}), 199);
    WaitForGameOver();
    EXPECT_FALSE(driver->CanTap("Revive"));
    TapAndSettle(way);
    EXPECT_EQ(driver->Scene(), "Home");
    // Giving up erases the saved game, so the lost position can't be resumed.
    EXPECT_EQ(Prefs().GetString("GameData"), "");
  }
}

}  // namespace
}  // namespace dozen::blocks
