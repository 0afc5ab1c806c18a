// Leaving a game and coming back to it.
#include "services/config.h"
#include "tests/games/blocks/blocks_test.h"

namespace dozen::blocks {
namespace {

using BlocksSaving = BlocksTest;

TEST_F(BlocksSaving, EachHubButtonKeepsItsOwnGameAndNeverGetsTheOthersUndo) {
  StartAsRegular();
  Enter();
  // Both buttons now play mode hexa, so a save looked up by mode instead of by button would
  // surface at Enter("hexaShape") below, where the score must be 0.
  Open({"paused", "Modes", "hexa"});
  PlayOneMove(Care::Tidy);
  const std::string first = State();
  Leave();

  Enter("hexaShape");
  EXPECT_EQ(Score(), 0);
  // Two moves leave this game with an undo that is newer than the one of the first game.
  for (int move = 0; move < 2; ++move) PlayOneMove(Care::Careless);
  const std::string second = State();
  Open({"paused", "Home"});

  Enter("hexaShape");
  EXPECT_EQ(State(), second);
  EXPECT_TRUE(driver->CanTap("Undo"));
  Leave();
  Enter();
  EXPECT_EQ(State(), first);
  // The first game had a move to take back as well, but the newest undo belongs to the other
  // button. Offering it here would put the wrong board in place.
  EXPECT_FALSE(driver->CanTap("Undo"));
}

TEST_F(BlocksSaving, LosingTheFocusOrClosingTheAppSavesButAGameWithNoScoreIsNotResumed) {
  StartAsRegular();
  Enter();
  driver->Background();
  driver->Foreground();
  // Losing the focus saves even an untouched board. Row 9, column 9 is the last cell of ten by
  // ten.
  EXPECT_THAT(Prefs().GetString("GameData"), testing::HasSubstr(R"(<block row="9" col="9">)"));

  Restart();
  Enter();
  // Entering finds a save without a score, drops it and deals a new game.
  EXPECT_FALSE(Prefs().HasKey("GameData"));
  const std::string fresh = State();
  PlayOneMove(Care::Tidy);
  const int score = Score();

  Restart();
  Enter();
  EXPECT_EQ(Score(), score);
  EXPECT_EQ(Prefs().GetInt("bestscore_classic"), score);
  driver->Tap("Undo");
  // The undo is stored along with the game, so after a restart it still leads back to the board
  // before the first move.
  EXPECT_EQ(State(), fresh);
}

TEST_F(BlocksSaving, AGameResumesUnderTheOtherThemeWithItsFilledCellsAsTheyWere) {
  Resume(Position(GameMode::classic, "#", {"Dot", "Dot", ""}));
  DropAndSettle(0, {3, 3});
  Open({"paused", "Theme/Toggle"});
  // Value 1 goes with the light colours here: the empty cell is kEmptyCell.light now and
  // kEmptyCell.dark once the key is 0.
  EXPECT_EQ(Prefs().GetInt("isDarkTheme"), 1);
  EXPECT_EQ(Game().board->ImageOf({3, 3}).color, style::kPurple);
  EXPECT_EQ(Game().board->ImageOf({3, 4}).color, kEmptyCell.light);
  EXPECT_EQ(Game().tray->ShapeIn(1)->ColliderObject->Get<Image>().color,
            ColorOf(BlockColorName::PURPLE).light);
  Leave();

  // The key changes while the game is closed, so the board must be painted anew from a save made
  // under the other theme. Its two filled cells are the "#" of the position and the dropped Dot.
  Prefs().SetInt("isDarkTheme", 0);
  Enter();
  EXPECT_EQ(FilledCells(), 2);
  EXPECT_EQ(Game().board->ImageOf({3, 4}).color, kEmptyCell.dark);
}

TEST_F(BlocksSaving, DamageIsLoggedAndTheRestStays) {
  const std::string sound = Position(GameMode::plus, "##", {"NoSuchShape", "", ""}).Text();
  // One save is cut in half, the other is a number instead of text, and bestscore_hexa is text
  // instead of a number. The readable 500 must survive among them.
  options.preferences = {{"GameData", sound.substr(0, sound.size() / 2)},
                         {"HexGameData", 7},
                         {"bestscore_classic", 500},
                         {"bestscore_hexa", "many"}};
  StartAsRegular();
  Enter();
  EXPECT_TRUE(TakeLogged("GameData is damaged"));
  EXPECT_EQ(driver->TextOf("Text-Best"), "Best : 500");
  PlayOneMove(Care::Tidy);
  Leave();
  Enter("hexaShape");
  EXPECT_TRUE(TakeLogged("HexGameData is damaged"));
  EXPECT_TRUE(TakeLogged("bestscore_hexa"));
  Leave();

  Prefs().SetString("GameData", sound);
  // The game itself is sound now and just its undo is broken, so the loss must stop at the undo.
  // Without an owner key the undo is still read, as the log entry shows.
  Prefs().SetString("lastMoveData", "<resources");
  Prefs().DeleteKey("lastMoveDataOwner");
  Enter();
  EXPECT_TRUE(TakeLogged("lastMoveData is damaged"));
  EXPECT_EQ(FilledCells(), 2);
  // The unknown shape name counts as an empty place. That leaves nothing in the tray, so three new
  // shapes are dealt.
  EXPECT_EQ(Game().tray->Count(), 3);
}

TEST_F(BlocksSaving, TheModeMenuAndTheStoreKeepTheGameAndRestartingOrGivingUpDiscardsIt) {
  Resume(Position(GameMode::plus, "#", {"Dot", "Dot", "Dot"}));
  DropAndSettle(0, {3, 3});
  Open({"paused", "Modes", "Header/Back"});
  // A Dot adds 10: from 1000 in the position to 1010 here, and to 1020 with the drop that follows
  // the mode menu.
  EXPECT_EQ(Score(), 1010);
  DropAndSettle(1, {4, 4});
  Open({"paused", "SettingContent/Coins"});
  Leave();
  Enter();
  EXPECT_EQ(Score(), 1020);

  Open({"paused", "Restart"});
  EXPECT_FALSE(Prefs().HasKey("GameData"));
  PlayOneMove(Care::Tidy);
  Leave();
  // The save now holds the game begun by the restart, still in the same mode, with its 10 x 10 =
  // 100 cells.
  EXPECT_EQ(GameDocument::Parse(Prefs().GetString("GameData"))->blocks.size(), 100u);
  Enter();
  EXPECT_EQ(GamePlay::GamePlayMode(), GameMode::plus);
  Open({"GiveUp", "Ok"});
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_FALSE(Prefs().HasKey("GameData"));
}

TEST_F(BlocksSaving, AKillAtAnyMomentLosesAtMostTheDropUnderWay) {
  for (const char* board : {"tenfold", "hexaShape"}) {
    for (const double killedAfter : {0.0, 0.05, 0.5, 3.0}) {
      SCOPED_TRACE(testing::Message() << board << ", killed " << killedAfter << " s after the third drop");
      // A folder of its own keeps a case from resuming the save of the case before.
      UseANewDataFolder();
      StartAsRegular();
      Enter(board);
      for (int move = 0; move < 3; ++move) PlayOneMove(Care::Tidy);
      driver->Wait(killedAfter);
      // Read right before the kill, so whatever was on show at that moment has to come back, at
      // whichever point of the drop's aftermath the kill falls.
      const std::string seen = State();
      RestartAfterAKill();
      Enter(board);
      EXPECT_EQ(State(), seen);
      EXPECT_TRUE(driver->CanTap("Undo"));
    }
  }
}

TEST_F(BlocksSaving, AnUndoIsStoredAsItIsMade) {
  for (const double killedAfter : {0.0, 0.5, 3.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the undo");
    UseANewDataFolder();
    StartAsRegular();
    Enter();
    for (int move = 0; move < 3; ++move) PlayOneMove(Care::Tidy);
    driver->Tap("Undo");
    driver->Wait(killedAfter);
    const std::string seen = State();
    RestartAfterAKill();
    Enter();
    EXPECT_EQ(State(), seen) << "the drop that was taken back does not come back";
    // The stored undo must go together with the drop it took back, or it could be used a second
    // time after the kill.
    EXPECT_FALSE(driver->CanTap("Undo"));
  }
}

TEST_F(BlocksSaving, AKilledGameKeepsTheShapesThatARerollBought) {
  // The 100 coins are the whole price of a reroll. The kill follows the tap without a wait, so
  // coins and shapes must both be stored by then.
  Resume(Position(GameMode::classic, "#", {"Cross", "", "Cross"}), 100);
  driver->Tap("Refresh");
  const std::vector<std::string> bought = Tray();
  RestartAfterAKill();
  Enter();
  EXPECT_EQ(Config::SharedConfig().MyCoin(), 0);
  EXPECT_EQ(Tray(), bought);
}

/// No two empty cells touch, and no line lacks fewer than two.
constexpr const char* kSieve =
    ".####.####/#.####.###/##.####.##/###.####.#/####.####./"
    ".####.####/#.####.###/##.####.##/###.####.#/####.####.";

TEST_F(BlocksSaving, ALostGameComesBackAsItsLossWhicheverWayItWasLeft) {
  struct Loss {
    const char* reason;
    GameDocument game;
    /// Brings the loss about.
    std::function<void()> lose;
  };
  GameDocument outOfTime = Position(GameMode::timer, "#", {"Dot", "Dot", "Dot"});
  // One second is left, so a wait of 1.2 s runs the time out without a drop.
  outOfTime.timerValue = 1;
  const Loss losses[] = {
      {"Bomb counter was over!", Position(GameMode::bomb, "1#", {"Dot", "Dot", "Dot"}),
       [this] {
         // This drop clears no line, so the bomb that stands at 1 runs out.
         DropAndSettle(0, {5, 5});
       }},
      {"Time bar was over!", outOfTime, [this] { driver->Wait(1.2); }},
      {"No Space to fit any block!", Position(GameMode::classic, kSieve, {"Dot", "Square", ""}),
       [this] {
         // The Dot fills 0,0, yet row 0 still lacks column 5 and column 0 still lacks row 5, so
         // nothing clears. The Square left in the tray needs empty cells side by side, and there
         // are none.
         DropAndSettle(0, {0, 0});
       }},
  };
  // A loss first shows a banner with its reason, then the offer of a revive. The game can be left
  // at either stage, by the back key or by a kill.
  enum class Way {
    BackKeyOnTheBanner,
    BackKeyOnTheOffer,
    PauseAndKillOnTheBanner,
    KillOnTheBanner,
    KillOnTheOffer
  };
  for (const Loss& loss : losses) {
    for (const Way way : {Way::BackKeyOnTheBanner, Way::BackKeyOnTheOffer, Way::PauseAndKillOnTheBanner,
                          Way::KillOnTheBanner, Way::KillOnTheOffer}) {
      SCOPED_TRACE(testing::Message() << loss.reason << ", way " << static_cast<int>(way));
      // 200 coins pay for exactly one revive. They must be whole after the return to the loss and
      // gone after the revive.
      Resume(loss.game, 200);
      loss.lose();
      ASSERT_FALSE(Game().IsRunning());
      const std::string lost = State();
      const bool onTheOffer = way == Way::BackKeyOnTheOffer || way == Way::KillOnTheOffer;
      if (onTheOffer) {
        WaitForGameOver();
        ASSERT_TRUE(driver->CanTap("Revive"));
      }
      if (way == Way::BackKeyOnTheBanner || way == Way::BackKeyOnTheOffer) {
        Leave();
        Restart();
      } else {
        if (way == Way::PauseAndKillOnTheBanner) driver->Background();
        RestartAfterAKill();
      }
      Enter();
      EXPECT_FALSE(Game().IsRunning()) << "a live board";
      EXPECT_EQ(State(), lost);
      WaitForGameOver();
      EXPECT_EQ(driver->TextOf("Card/Reason"), loss.reason);
      EXPECT_EQ(Config::SharedConfig().MyCoin(), 200);

      TapAndSettle("Revive");
      EXPECT_TRUE(Game().IsRunning());
      // Killed without leaving the game first, so the revived board and the payment must already
      // be stored.
      RestartAfterAKill();
      Enter();
      EXPECT_EQ(Config::SharedConfig().MyCoin(), 0) << "a revive is stored with its price";
      EXPECT_TRUE(Game().IsRunning());
      EXPECT_FALSE(driver->Sees("Banner/Reason"));
    }
  }
}

}  // namespace
}  // namespace dozen::blocks
