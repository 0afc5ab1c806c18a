// Whole games, the tools, pausing and the saved game.
#include <gmock/gmock.h>

#include "games/twinkle/play/twinkle_tools.h"
#include "games/twinkle/rules/scoring.h"
#include "style/palette.h"
#include "tests/games/twinkle/twinkle_test.h"

namespace dozen::twinkle {
namespace {

using platform::RecordedCall;
using testing::Contains;

// Plays real games beside a model: the fixture works out on its own copy of the board what each
// pop must earn, and the test compares the sum with the score on screen. The parameter is the
// seed, and its parity picks the tap mode.
class TwinkleGame : public TwinkleTest, public testing::WithParamInterface<int> {
 protected:
  /// Pops the largest group until none is left, and returns the points that this should have earned.
  int PlayLevel() {
    int points = 0;
    Board board = Game().map->Colors();
    for (;;) {
      std::vector<int> largest;
      for (int index = 0; index < kTotalBlocks; ++index) {
        // Only a strictly larger group replaces the one found, so among equals the one met first
        // by index is popped. A star without a partner yields an empty group, so `largest` stays
        // empty once no move is left.
        if (GroupAt(board, index).size() > largest.size()) largest = GroupAt(board, index);
      }
      const int stars = static_cast<int>(largest.size());
      // The bonus falls with the square of the stars left and stops at 0: 3 left give 2000 - 180 =
      // 1820, 10 or more give nothing.
      if (stars == 0) return points + std::max(0, 2000 - 20 * CountStars(board) * CountStars(board));

      for (int tap = DoubleClick() ? 2 : 1; tap > 0; --tap) TapSlot(largest[0] % xMax, largest[0] / xMax);
      // The wait grows with the group, to 1.7 s for 10 stars. The next tap has to find the board
      // settled, or it would hit another star than the model expects.
      driver->Wait(0.1 * stars + 0.7);
      points += 5 * stars * stars;
      for (const int index : largest) board[index] = kEmpty;
      board = Settled(board);
    }
  }
};

TEST_P(TwinkleGame, IsPlayedThroughItsLevelsToAGameOver) {
  options.seed = GetParam();
  options.preferences.emplace_back("TwinkleDoubleClick", GetParam() % 2);
  Start();
  Enter();
  driver->Wait(6);

  int score = 0, level = 0;
  do {
    ASSERT_EQ(driver->TextOf("LevelLabel/Text"), "Level:" + std::to_string(++level));
    score += PlayLevel();
    driver->Wait(12.5);
    ASSERT_EQ(driver->TextOf("ScoreLabel"), std::to_string(score));
  } while (score >= GetTargetScore(level));

  EXPECT_GT(level, 1);
  EXPECT_EQ(driver->TextOf("AddCoinText"), "Coin add " + std::to_string(score / 100));
  EXPECT_EQ(Coins(), score / 100);
  EXPECT_EQ(BestRecord(), score);
  EXPECT_THAT(driver->host.calls, Contains(RecordedCall{"ShowInt", {"GameOverTwinkle"}}).Times(1));

  TapAndSettle("PlayAgain");
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "0");
  EXPECT_EQ(Coins(), score / 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TwinkleGame, testing::Values(1, 4));

TEST_F(TwinkleTest, AGroupIsPreviewedAndATapDuringItsPopHurriesIt) {
  Resume(BoardOf({"11111", "11111", "23344"}));
  TapSlot(0, 7);
  EXPECT_EQ(driver->TextOf("BlockState"), "10 Stars, Score = 500");
  TapSlot(0, 7);
  TapSlot(3, 9);
  driver->Wait(0.2);
  EXPECT_EQ(driver->TextOf("BlockState"), "2 Stars, Score = 20");
  driver->Wait(2);
  EXPECT_EQ(driver->TextOf("Applause(Clone)/Text"), "Good!");
}

TEST_F(TwinkleTest, ASaveInTheMiddleOfAPopKeepsTheSettledBoardAndAllItsPoints) {
  // While the middle column has a hole, no two stars touch.
  Resume(BoardOf({"010", "010", "212"}), 100);
  // Three stars earn 5 * 3 * 3 = 45, which makes 145. The 2s meet only after the empty column has
  // closed, so reading 22 shows that the settled board was stored.
  PopGroup(1, 9);
  driver->Wait(0.05);
  Restart();
  Enter();
  EXPECT_EQ(Game().map->Colors(), BoardOf({"22"}));
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "145");
}

TEST_F(TwinkleTest, ASaveBeforeTheBoardExistsLeavesTheStoredGameAlone) {
  Resume(BoardOf({"1122"}), 70);
  Restart();
  TapAndSettle("BtnEliminate");
  driver->Tap("twinkle");
  driver->Wait(0.33);
  // Both checks make sure that the wait ended between the scene's start and the creation of its
  // board. At another moment the restart would prove nothing.
  ASSERT_EQ(driver->Scene(), "Twinkle");
  ASSERT_FALSE(Game().map);
  Restart();
  Enter();
  EXPECT_EQ(Game().map->Colors(), BoardOf({"1122"}));
}

TEST_F(TwinkleTest, LeavingJustAsALevelBeginsKeepsTheGame) {
  Resume(BoardOf({"1123"}));
  // The pair earns 20 and the 2 stars left earn 2000 - 20 * 4 = 1920, together 1940.
  PopGroup(0, 9);
  TapGated("PauseButton");
  while (!Game().isLevelUp) driver->Wait(Driver::kFrameSeconds);
  TapAndSettle("btnExit");
  Enter();
  EXPECT_EQ(driver->TextOf("LevelLabel/Text"), "Level:2");
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "1940");
}

TEST_F(TwinkleTest, PausesDuringTheEndOfALevelCountItsBonusOnce) {
  Resume(BoardOf({"1123"}));
  PopGroup(0, 9);
  // Twelve pauses 0.4 s apart spread over 4.8 s of the level's end. A bonus added twice would show
  // as 20 + 2 * 1920 = 3860.
  for (int pause = 0; pause < 12; ++pause) {
    driver->Background();
    driver->Foreground();
    driver->Wait(0.4);
  }
  EXPECT_EQ(Game().currentLevel, 2);
  Restart();
  Enter();
  EXPECT_EQ(driver->TextOf("LevelLabel/Text"), "Level:2");
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "1940");
}

TEST_F(TwinkleTest, ALostGamePaysOnceHoweverItIsLeft) {
  const std::function<void()> ways[] = {
      [&] { Restart(); },
      [&] {
        driver->Background();
        driver->Foreground();
        driver->Wait(10);
      },
      [&] {
        while (!Game().isGameOver) driver->Wait(0.1);
        TapAndSettle("PlayAgain");
      },
  };
  for (const auto& leave : ways) {
    // Popping the 5s brings 580 to 600 and leaves 18 stars, too many for a bonus. No pair remains
    // and the level is lost, so 600 / 100 = 6 coins are due.
    Resume(BoardOf({"1212121212", "3434343455"}), 580);
    PopGroup(9, 9);
    leave();
    Restart();
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(BestRecord(), 600);
    EXPECT_EQ(SavedGame::Load().score, 0);
  }
}

TEST_F(TwinkleTest, DamageIsLoggedAndANewBoardStartsAtTheStoredScoreInTheFirstTapMode) {
  // `Resume` inserts its entries in front of those already listed, so these two damaged values
  // come after its own.
  options.preferences.emplace_back("TwinkleSlots", std::string(kTotalBlocks, '7'));
  options.preferences.emplace_back("TwinkleDoubleClick", std::string("twice"));
  Resume({}, 430);
  EXPECT_TRUE(TakeLogged("TwinkleSlots"));
  EXPECT_EQ(CountStars(Game().map->Colors()), kTotalBlocks);
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "430");

  driver->Wait(6);
  int grouped = 0;
  while (GroupAt(Game().map->Colors(), grouped).empty()) ++grouped;
  TapSlot(grouped % xMax, grouped / xMax);
  EXPECT_TRUE(TakeLogged("TwinkleDoubleClick"));
  EXPECT_THAT(driver->TextOf("BlockState"), testing::HasSubstr("Score = ")) << "a first tap only previews";
}

TEST_F(TwinkleTest, EachToolChangesTheBoardForItsPrice) {
  Resume(BoardOf({"1122334455", "4512345123"}), 0, 550);
  TapGated("btnPaint");
  TapSlot(0, 9);
  driver->Wait(0.5);
  // The choices leave out the star's own color: for a 4 they are 1, 2, 3 and 5, so the fourth
  // makes it a 5.
  TapAndSettle("PaintStar4");
  EXPECT_EQ(Game().map->GetSlot(0, 9).state, 5);
  EXPECT_EQ(Coins(), 350);

  TapGated("btnHummer");
  TapSlot(9, 9);
  driver->Wait(1);
  // The hammer takes the 3 in the corner, and the 5 above it falls into its place. The first 5 of
  // the bottom row is the painted star.
  const Board hammered = BoardOf({"1122334450", "5512345125"});
  EXPECT_EQ(Game().map->Colors(), hammered);
  EXPECT_EQ(Coins(), 150);

  TapSlot(0, 9);
  TapGated("btnRefresh");
  EXPECT_EQ(Game().ScoreState->text, "") << "the previewed group is gone";
  EXPECT_NE(Game().map->Colors(), hammered);
  EXPECT_THAT(Game().map->Colors(), testing::UnorderedElementsAreArray(hammered));
  EXPECT_EQ(Coins(), 50);

  // Only 50 coins are left and a refresh costs 100, so the next tap brings a message instead.
  // Taking the earlier calls first makes that message number 0.
  driver->host.TakeCalls();
  TapGated("btnRefresh");
  EXPECT_EQ(driver->host.calls.at(0).method, "ShowTips");
}

TEST_F(TwinkleTest, AKillAtAnyMomentFindsAToolsPriceAndItsWorkTogetherOrNeither) {
  const Board before = BoardOf({"1122334455", "4512345123"});
  const struct {
    const char* tool;
    int price;
    std::function<void()> use;
    /// Whether the board shows the tool's work.
    std::function<bool(const Board&)> worked;
  } tools[] = {
      {"refresh", TwinkleTools::RefreshPrice, [this] { driver->Tap("btnRefresh"); },
       [&before](const Board& board) {
         // The order after a shuffle is not known in advance, so the work is recognised by the
         // same stars in different places.
         return board != before && std::ranges::is_permutation(board, before);
       }},
      {"paint", TwinkleTools::PaintPrice,
       [this] {
         TapGated("btnPaint");
         TapSlot(0, 9);
         driver->Wait(0.5);
         driver->Tap("PaintStar4");
       },
       [](const Board& board) {
         return board == BoardOf({"1122334455", "5512345123"});
       }},
      {"hammer", TwinkleTools::HummerPrice,
       [this] {
         TapGated("btnHummer");
         TapSlot(9, 9);
       },
       [](const Board& board) {
         return board == BoardOf({"1122334450", "4512345125"});
       }},
  };
  for (const auto& [tool, price, use, worked] : tools) {
    for (const double killedAfter : {0.0, 0.3, 0.55, 2.0}) {
      SCOPED_TRACE(testing::Message() << tool << " killed after " << killedAfter << " s");
      Resume(before, 0, 500);
      use();
      driver->Wait(killedAfter);
      RestartAfterAKill();
      Enter();
      // Price and work have to be stored together: a charge without the changed board, or a
      // changed board without the charge, fails the comparison below. From 0.55 s on, the tool
      // must have been charged.
      const bool charged = Coins() == 500 - price;
      EXPECT_TRUE(charged || Coins() == 500);
      EXPECT_EQ(charged, worked(Game().map->Colors()));
      EXPECT_TRUE(charged || killedAfter < 0.55) << "it has taken effect";
    }
  }
}

TEST_F(TwinkleTest, AKillAtAnyMomentKeepsEveryPopThatWasShownAndTheReward) {
  // Popping the 1s at the left leaves the 2s and the 3s; the 3s then end the level.
  const Board before = BoardOf({"1122", "1133"});
  for (const double killedAfter : {0.0, 0.3, 1.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after a pop");
    // A new folder for each round keeps what an earlier one stored from passing for this one's
    // result.
    UseANewDataFolder();
    Resume(before, 4000);
    PopGroup(0, 9);
    driver->Wait(killedAfter);
    RestartAfterAKill();
    Enter();
    // Four stars earn 5 * 4 * 4 = 80, so 4000 becomes 4080 even with a kill right after the tap.
    // `Settled` closes the two emptied columns in the expected board.
    EXPECT_EQ(Game().map->Colors(), Settled(BoardOf({"0022", "0033"})));
    EXPECT_EQ(driver->TextOf("ScoreLabel"), "4080");
  }

  // The end of a level and the start of the next one.
  for (const double killedAfter : {0.0, 0.5, 4.0, 9.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the last pop of level 1");
    UseANewDataFolder();
    Resume(BoardOf({"1123"}), 0);
    PopGroup(0, 9);
    driver->Wait(killedAfter);
    RestartAfterAKill();
    Enter();
    // Depending on the moment of the kill, the end of the level may still have to run after the
    // restart. The wait lets each case reach level 2.
    driver->Wait(12);
    EXPECT_EQ(driver->TextOf("LevelLabel/Text"), "Level:2");
    EXPECT_EQ(driver->TextOf("ScoreLabel"), "1940");
  }
  for (const double killedAfter : {0.0, 0.5, 0.9, 2.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the game over");
    UseANewDataFolder();
    Resume(BoardOf({"1212121212", "3434343455"}), 580);
    PopGroup(9, 9);
    while (!Game().isGameOver) driver->Wait(Driver::kFrameSeconds);
    driver->Wait(killedAfter);
    RestartAfterAKill();
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(BestRecord(), 600);
    EXPECT_EQ(SavedGame::Load().state, SavedGame::State::None);
  }
}

TEST_F(TwinkleTest, WithTheLastPairPaintedAwayATapEndsTheLevel) {
  Resume(BoardOf({"11"}), 0, 200);
  TapGated("btnPaint");
  TapSlot(0, 9);
  driver->Wait(0.5);
  // For a 1 the first choice is 2. The paint costs the whole 200 and leaves two different stars,
  // so no move remains, and the tap further down has to end the level.
  driver->Tap("PaintStar1");
  driver->Wait(5);
  ASSERT_EQ(Game().map->Colors(), BoardOf({"21"}));
  TapSlot(0, 9);
  driver->Wait(5);
  EXPECT_EQ(Game().currentLevel, 2);
}

TEST_F(TwinkleTest, NoPauseDecidesALevelThatAToolLeftWithNoMoveAndARefreshStillSavesIt) {
  const struct {
    const char* way;
    std::function<void()> pause;
    /// Whether a refresh tapped just before it has shuffled the board by the time play goes on.
    bool refreshGoesOn;
  } pauses[] = {
      {"an app pause",
       [&] {
         driver->Background();
         driver->Foreground();
       },
       true},
      {"leaving",
       [&] {
         driver->Wait(1);  // the refresh button holds input back for a second
         TapGated("PauseButton");
         TapAndSettle("btnExit");
         Enter();
       },
       true},
      {"a restart",
       [&] {
         Restart();
         Enter();
       },
       false},
  };
  // No two neighbours match, and the 10 stars left would earn no bonus, so a level decided here
  // would be lost.
  const Board painted = BoardOf({"4123232323"});
  for (const bool refreshFirst : {false, true}) {
    for (const auto& [way, pause, refreshGoesOn] : pauses) {
      SCOPED_TRACE(testing::Message() << way << (refreshFirst ? " just after a refresh" : ""));
      Resume(BoardOf({"1123232323"}), 0, 300);
      TapGated("btnPaint");
      TapSlot(0, 9);
      driver->Wait(0.5);
      TapAndSettle("PaintStar3");
      ASSERT_EQ(Game().map->Colors(), painted);
      if (refreshFirst) {
        driver->Tap("btnRefresh");
        driver->Wait(0.2);
      }
      pause();
      driver->Wait(5);
      EXPECT_FALSE(Game().isGameOver);
      EXPECT_EQ(Game().currentLevel, 1);
      // A restart 0.2 s after the tap drops the refresh together with its charge. The painted
      // board and the 100 coins left of 300 are then still there, and the refresh is bought now.
      if (!refreshFirst || !refreshGoesOn) {
        EXPECT_EQ(Game().map->Colors(), painted);
        EXPECT_EQ(Coins(), 100);
        TapGated("btnRefresh");
      }
      EXPECT_EQ(Coins(), 0) << "the refresh is charged with its shuffle";
      EXPECT_THAT(Game().map->Colors(), testing::UnorderedElementsAreArray(painted));
      EXPECT_FALSE(Game().isGameOver);
    }
  }
}

TEST_F(TwinkleTest, TwoArmedToolsCannotOverdrawTheWallet) {
  Resume(BoardOf({"112345"}), 0, 200);
  TapGated("btnPaint");
  TapGated("btnHummer");
  // Each tool costs 200 and the wallet holds 200. The hammer takes the 5 and the money, so the
  // paint choice that follows must change neither the board nor the coins.
  TapSlot(5, 9);
  driver->Wait(1);
  TapSlot(4, 9);
  driver->Wait(0.5);
  TapAndSettle("PaintStar1");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Game().map->Colors(), BoardOf({"11234"}));
}

TEST_F(TwinkleTest, AToolThatFindsNoStarsIsNotCharged) {
  options.preferences.emplace_back("MyCoin", 500);
  Start();
  Enter();
  TapGated("btnRefresh");
  TapGated("btnHummer");
  ASSERT_FALSE(Game().map->GetSlot(0, 9).HasStar());
  TapSlot(0, 9);
  EXPECT_EQ(Coins(), 500);
}

TEST_F(TwinkleTest, ThePausePanelSwitchesTheTapModeLeavesAndRetries) {
  Resume(BoardOf({"112233"}), 50);
  driver->Tap("PauseButton");
  driver->Wait(0.6);
  driver->Tap("btnClick");
  EXPECT_EQ(driver->TextOf("LabelClick"), "Double Tap to Pop") << "input rests for a second";
  // Together with the 0.6 s above, this passes the second of rest, so the same button now works.
  // One tap then pops the pair of 1s, and 50 becomes 70.
  driver->Wait(0.5);
  Open({"btnClick", "btnContinue"});
  EXPECT_THAT(driver->host.calls, Contains(RecordedCall{"ShowInt", {"PuaseTwinkle"}}));
  TapSlot(0, 9);
  driver->Wait(1);

  driver->Press(Key::Back);
  driver->Press(Key::Back);
  driver->Wait(1);
  ASSERT_EQ(driver->Game(), "hub");
  Enter();
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "70");

  TapGated("PauseButton");
  TapAndSettle("btnRetry");
  EXPECT_EQ(driver->TextOf("ScoreLabel"), "0");
}

TEST_F(TwinkleTest, TheBoardKeepsTheHouseMarginOnEveryScreen) {
  for (const platform::PixelSize screen : {platform::PixelSize{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    options.settings.screen = screen;
    Start();
    Enter();
    // The margin is in design units, so it is scaled by the screen's width; one pixel is allowed
    // for rounding.
    const float margin = style::kMargin * static_cast<float>(screen.width) / style::kDesignSize.x - 1;
    const std::vector<SeenObject> seen = driver->Tree();
    const auto well = std::ranges::find(seen, "Well", &SeenObject::path);
    ASSERT_NE(well, seen.end());
    EXPECT_GE(well->rect.min.x, margin);
    EXPECT_LE(well->rect.max.x, static_cast<float>(screen.width) - margin);
    Quit();
  }
}

TEST_F(TwinkleTest, ThePausePanelLeavesTheToolsPricesInSightOnEveryScreen) {
  for (const platform::PixelSize screen : {platform::PixelSize{1080, 1920}, {1080, 2400}, {1536, 2048}}) {
    SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
    options.settings.screen = screen;
    Start();
    Enter();
    driver->Wait(6);
    TapGated("PauseButton");
    const Rect close = driver->Find("PauseClose")->ScreenRect();
    for (const char* tool : {"btnRefresh", "btnPaint", "btnHummer"}) {
      EXPECT_TRUE(close.Intersection(driver->Find(std::string(tool) + "/Price")->ScreenRect()).IsEmpty())
          << tool;
    }
    Quit();
  }
}

TEST_F(TwinkleTest, ARetryAfterAToolStartsANewGameButOneAfterAPauseTheStoredOne) {
  for (const bool paused : {false, true}) {
    Resume(BoardOf({"1122334455", "4512345123"}), 50, 200);
    if (paused) {
      driver->Background();
      driver->Foreground();
    }
    TapGated("btnHummer");
    TapSlot(9, 9);
    driver->Wait(1);
    TapGated("PauseButton");
    TapAndSettle("btnRetry");
    driver->Wait(1);
    // After a pause the retry brings back the stored game: its 50 points and 5 for the one star
    // that the hammer broke, 5 * 1 * 1. The coins stay spent in both cases.
    EXPECT_EQ(driver->TextOf("ScoreLabel"), paused ? "55" : "0");
    EXPECT_EQ(Coins(), 0);
  }
}

TEST_F(TwinkleTest, SurvivesRandomPlay) {
  options.preferences = {{"MyCoin", 6000}, {"TwinkleDoubleClick", 0}};
  PlayAtRandom(1500, 1, [this] { Enter(); });
}

}  // namespace
}  // namespace dozen::twinkle
