// The game as it is played.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include "engine/assets.h"
#include "games/brisolt/play/development_only.h"
#include "games/brisolt/play/game_state.h"
#include "games/brisolt/play/tile_region.h"
#include "kit/day_action.h"
#include "services/config.h"
#include "services/hints.h"
#include "tests/player/player_test.h"

namespace dozen::Brisolt {
namespace {

using Status = Piece::Status;

// Four slots in two separate pairs, and two pieces of the same two-tile shape. Either piece
// therefore fits either pair, which the tests use to send both to one place or to swap them.
constexpr const char* kTwins = R"({"positions": "0,0|0,1|3,0|3,1", "pieces": "0,0-0,1-0,0|3,0-3,1-6,0"})";

class BrisoltTest : public PlayerTest {
 protected:
  BrisoltTest() { options.preferences.emplace_back("Rated", 1); }

  // The button names run one behind the world numbers: world 1 is "World", world 2 is "World1" and
  // world 4 is "World3".
  void OpenLevel(int world, int level) {
    Open({"BthShape", world == 1 ? "World" : fmt::format("World{}", world - 1),
          fmt::format("Level{}", level)});
  }

  // Puts the given text in place of level 1 of world 1; an empty optional makes the level missing.
  // The override must come before the level is opened, because that is when the text is read.
  void OpenBoard(std::optional<std::string> text = kTwins) {
    Start();
    Assets::Override(LevelPath(1, 1), std::move(text));
    OpenLevel(1, 1);
  }

  static TileRegion& Region() { return *TileRegion::instance(); }
  static Piece& PieceNo(int id) { return *Region().pieces().at(id); }

  /// Picks a piece up, sees where it hangs, and moves it until its centre tile is `miss` from the cell.
  void Hold(int id, Cell cell, int finger = 0, Vec2 miss = {}) {
    // A piece does not stay where it was once it is picked up, so its position is measured after
    // the short wait. The finger then moves by the distance between piece and target: with the
    // piece at x 300 and the target at x 500 it goes 200 to the right. The finger stays down, so
    // the caller has to release it.
    const Vec2 grip = Driver::PixelOf(PieceNo(id).node());
    driver->Down(grip, finger);
    driver->Wait(0.1);
    driver->Move(grip + Driver::PixelOf(Region().node(), GetLocalPosition(cell) + miss) -
                     Driver::PixelOf(PieceNo(id).node()),
                 finger);
  }

  void Place(int id, Cell cell, Vec2 miss = {}) {
    Hold(id, cell, 0, miss);
    driver->Up();
    driver->Wait(0.1);
  }

  // Puts the pieces that belong to the solution on their own cells and leaves the redundant ones
  // in the tray. The final wait is long enough for the fade and the completion dialog. The cells
  // must be free, or a piece goes back to the tray.
  void SolveLevel() {
    for (const Piece* piece : Region().pieces()) {
      if (!piece->info.isRedundant) Place(piece->id, piece->info.center());
    }
    driver->Wait(2.5);
  }
};

class BrisoltWalk : public BrisoltTest, public testing::WithParamInterface<int> {};

TEST_P(BrisoltWalk, EveryLevelIsWonByDragging) {
  const int world = GetParam();
  Start();
  OpenLevel(world, 1);
  const std::vector<int> levels = LevelsToWalk(Const::MAX_LEVEL);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int level = levels[i];
    ASSERT_EQ(driver->TextOf("Header/Title"), fmt::format("Level {}", level));
    // Levels 3, 7, 11 and so on greet the player with a gift, which covers the board until it is
    // closed.
    ASSERT_EQ(driver->Sees("LevelGiftDialog(Clone)"), level % 4 == 3);
    if (level % 4 == 3) driver->Press(Key::Back);
    driver->Wait(0.5);

    SolveLevel();
    ASSERT_EQ(LevelController::GetUnlockLevel(world), level + 1);
    if (i + 1 < levels.size()) {  // The walk may skip levels.
      // Next goes one level up from the chosen one, so the choice is set just below the target. To
      // reach level 10, it is set to 9 and level 10 is unlocked.
      GameState::Get().chosenLevel = levels[i + 1] - 1;
      LevelController::SetUnlockLevel(world, levels[i + 1]);
    }
    TapAndSettle("Next");
    driver->Wait(0.3);
  }
  // The walk ends with the last level of the world, where Next has no level to open and leads to
  // the list.
  EXPECT_EQ(driver->Scene(), "SelectLevel");
  // One advert comes with every third win, and the division rounds down: 20 levels walked give 6.
  EXPECT_EQ(std::ranges::count(driver->host.calls, platform::RecordedCall{"ShowInt", {"GameSuccessBrisolt"}}),
            std::ssize(levels) / 3);
}

// Range leaves out its end, hence the + 1 to include the last world.
INSTANTIATE_TEST_SUITE_P(Worlds, BrisoltWalk, testing::Range(1, Const::kWorldCount + 1));

TEST_F(BrisoltTest, APieceSnapsOnlyNearSlotsThatFitIt) {
  OpenBoard();
  // A miss of 42 is too far to snap, while the miss of 38 further down is near enough, so the
  // limit lies between them.
  Place(0, {0, 0}, {-42, 0});
  driver->Wait(1);
  EXPECT_EQ(PieceNo(0).status(), Status::OnBottom);
  // With its centre on 0,1 the second tile would lie on 0,2, which is no slot. Being near is not
  // enough.
  Place(0, {0, 1});
  driver->Wait(1);
  EXPECT_EQ(PieceNo(0).status(), Status::OnBottom);

  Hold(0, {3, 0}, 0, {-38, 0});
  EXPECT_TRUE(driver->Sees("Highlight"));
  driver->Up();
  driver->Wait(0.2);
  // Piece 0 belongs to 0,0, but any pair of slots that its shape fits will take it.
  EXPECT_EQ(PieceNo(0).boardPosition(), Cell(3, 0));
  EXPECT_FALSE(driver->Sees("Highlight"));
  EXPECT_EQ(Utils::GetNumMoves(1, 1), 2);
}

TEST_F(BrisoltTest, TwoPiecesNeverLandOnOneSlot) {
  OpenBoard();
  // Both pieces hang over the same free slots. The one released first gets them, though the other
  // is closer to the middle, and the second release must find them taken.
  Hold(0, {0, 0}, 0, {38, 0});
  Hold(1, {0, 0}, 1);
  driver->Up(0);
  driver->Up(1);
  driver->Wait(1);
  EXPECT_EQ(PieceNo(0).status(), Status::OnBoard);
  EXPECT_EQ(PieceNo(1).status(), Status::OnBottom);
}

TEST_F(BrisoltTest, APieceLiftedFromTheBoardFreesItsSlotsAtOnce) {
  OpenBoard();
  Place(0, {0, 0});
  // Piece 0 is in the air and not yet put down when piece 1 is dropped on the slots it left. Its
  // slots must be free from the lift on, not from the next landing.
  Hold(0, {3, 0});
  Hold(1, {0, 0}, 1);
  driver->Up(1);
  driver->Wait(0.5);
  EXPECT_EQ(PieceNo(1).boardPosition(), Cell(0, 0));
  driver->Up(0);
  driver->Wait(0.1);
  EXPECT_EQ(PieceNo(0).boardPosition(), Cell(3, 0));
}

TEST_F(BrisoltTest, AFullBoardStopsPlayAndFadesBeforeTheDialog) {
  OpenBoard();
  Place(0, {0, 0});
  Place(1, {3, 0});
  // Four tiles fade 0.03 s apart; the dialog follows the last one by 0.7 s.
  Hold(0, {0, 0}, 0, {0, 200});
  // About 0.65 s have passed since the last piece was released: 0.1 in Place, 0.1 in Hold and 0.45
  // here. The dialog is due at 3 x 0.03 + 0.7 = 0.79 s, so it is still away now and there after
  // another 0.3 s.
  driver->Wait(0.45);
  EXPECT_FALSE(driver->Sees("Next"));
  // The drag had no effect, because a full board no longer lets its pieces be picked up.
  EXPECT_EQ(PieceNo(0).status(), Status::OnBoard);
  driver->Up();
  driver->Wait(0.3);
  EXPECT_TRUE(driver->Sees("Next"));
}

TEST_F(BrisoltTest, APieceHeldUnderThePauseOrALostFocusGoesBackToTheTray) {
  OpenBoard();
  // With piece 0 in place, piece 1 would complete the level if it landed, so a drop that slips
  // through shows up as a win.
  Place(0, {0, 0});
  const std::function<void()> interruptions[] = {[&] { driver->Press(Key::Back); },
                                                 [&] { driver->SetFocus(false); }};
  for (const auto& interrupt : interruptions) {
    // The steps of Hold are repeated here because the interruption has to fall between two moves
    // of the same finger.
    const Vec2 grip = Driver::PixelOf(PieceNo(1).node());
    driver->Down(grip);
    driver->Wait(0.1);
    const Vec2 overItsSlot = grip + Driver::PixelOf(Region().node(), GetLocalPosition({3, 0})) -
                             Driver::PixelOf(PieceNo(1).node());
    // The piece is kept 200 pixels off its slot until the interruption. The finger then goes over
    // the slot and lets go, which must no longer move or drop the piece.
    driver->Move(overItsSlot + Vec2{0, 200});
    interrupt();
    driver->Move(overItsSlot);
    driver->Up();
    driver->SetFocus(true);
    driver->Wait(1);
    EXPECT_EQ(PieceNo(1).status(), Status::OnBottom);
    EXPECT_FALSE(driver->Sees("Next")) << "nothing completes the level under the pause";
    // Just the back key opens the pause dialog; after the lost focus there is nothing to close.
    if (driver->Sees("Content/Continue")) TapAndSettle("Content/Continue");
  }
  Place(1, {3, 0});
  driver->Wait(2.5);
  EXPECT_TRUE(driver->Sees("Next"));
}

TEST_F(BrisoltTest, ALevelGiftIsGivenAsItShowsAndComesOnceHoweverItIsLeft) {
  const struct {
    const char* way;
    double seconds;
    std::function<void()> leave;
    bool given;
  } ways[] = {
      {"a kill before it shows", 0.3, [this] { RestartAfterAKill(); }, false},
      {"a kill before the box opens", 0.8, [this] { RestartAfterAKill(); }, true},
      {"a kill as the box opens", 0.8,
       [this] {
         driver->Tap("Before/Ok");
         driver->Wait(0.5);
         RestartAfterAKill();
       },
       true},
      {"the back key", 0.8,
       [this] {
         driver->Press(Key::Back);
         driver->Wait(1);
         Restart();
       },
       true},
  };
  for (const auto& [way, seconds, leave, given] : ways) {
    SCOPED_TRACE(way);
    UseANewDataFolder();
    options.preferences.emplace_back("unlocked_level_world_1", 3);
    options.preferences.emplace_back("prompt", 5);
    Start();
    Open({"BthShape", "World"});
    // Tapped without settling, so that the seconds count from the tap. The gift appears somewhere
    // between 0.3 and 0.8 s.
    driver->Tap("Level3");
    driver->Wait(seconds);
    ASSERT_EQ(driver->Sees("LevelGiftDialog(Clone)"), given);
    leave();
    EXPECT_EQ(Utils::IsGiftReceived(1, 3), given);
    // The gift is one or two hints on top of the 5. Both arms of the conditional need the same
    // matcher type, which is why a plain 5 is written as AnyOf(5, 5).
    EXPECT_THAT(Hints::Count(), given ? testing::AnyOf(6, 7) : testing::AnyOf(5, 5));

    const int hints = Hints::Count();
    // A second visit shows the gift if the first was cut off before it appeared, and then the
    // hints must grow. Otherwise it stays away.
    Open({"BthShape", "World", "Level3"});
    driver->Wait(1);
    EXPECT_EQ(driver->Sees("LevelGiftDialog(Clone)"), !given) << "it comes once, and until it is given";
    if (!given) {
      EXPECT_GT(Hints::Count(), hints);
    }
  }
}

TEST_F(BrisoltTest, TheDailyGiftIsGivenWithTheDayThatItTakes) {
  for (const double killedAfter : {0.2, 0.7}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the world screen opened");
    UseANewDataFolder();
    options.preferences.emplace_back("prompt", 5);
    Start();
    const std::string dayKey = std::string("day_action_") + kit::kDailyGiftAction;
    const int yesterday = EncryptedPrefs().GetInt(dayKey, -1);
    driver->Background();
    driver->Foreground(24);
    driver->Tap("BthShape");
    // Steps frame by frame until the scene changes, so that killedAfter is counted from the
    // opening itself. Sixty frames are the limit, and the assertion after the loop catches a scene
    // that does not come.
    for (int frame = 0; frame < 60 && driver->Scene() != "SelectWorld"; ++frame)
      driver->Wait(Driver::kFrameSeconds);
    ASSERT_EQ(driver->Scene(), "SelectWorld");
    driver->Wait(killedAfter);
    const bool shown = driver->Sees("DailyGiftDialog(Clone)");
    EXPECT_EQ(shown, killedAfter > 0.5);
    RestartAfterAKill();
    EXPECT_THAT(Hints::Count(), shown ? testing::AnyOf(6, 7) : testing::AnyOf(5, 5));
    // The hints and the day are stored as one: a kill before the dialog leaves both as they were,
    // and a kill after it finds both changed. The day moves on by exactly one.
    EXPECT_EQ(EncryptedPrefs().GetInt(dayKey, -1), shown ? yesterday + 1 : yesterday);
  }
}

TEST_F(BrisoltTest, HintsCostAFreeOneThenCoinsAndNothingWhenAllIsShown) {
  options.preferences.insert(options.preferences.end(), {{"prompt", 1}, {"MyCoin", 800}});
  OpenBoard();
  // The stored hint goes first, and the 800 coins stay whole.
  TapAndSettle("Hint");
  EXPECT_EQ(Hints::Count(), 0);
  EXPECT_EQ(driver->TextOf("balance"), "800");
  // The first tap buys the second hint for 388 coins, 800 - 388 = 412. By the second tap both
  // pieces are shown, so it costs nothing.
  Open({"Hint", "Hint"});
  EXPECT_EQ(driver->TextOf("balance"), "412");
  EXPECT_TRUE(driver->Sees("Hints/Piece1"));
}

TEST_F(BrisoltTest, AKillAtAnyMomentAfterAHintFindsItsPriceAndItsGhostTogether) {
  // The first wallet could also pay in coins, so its untouched 388 prove that the stored hint was
  // used. The second has no hint and must pay.
  const struct { int hints, coins; } wallets[] = {{1, 388}, {0, 800}};
  for (const auto [hints, coins] : wallets) {
    for (const double killedAfter : {0.0, 0.1, 0.3, 2.0}) {
      SCOPED_TRACE(testing::Message()
                   << hints << " hints, " << coins << " coins, killed after " << killedAfter);
      UseANewDataFolder();
      options.preferences.insert(options.preferences.end(), {{"prompt", hints}, {"MyCoin", coins}});
      OpenBoard();
      driver->Tap("Hint");
      driver->Wait(killedAfter);
      RestartAfterAKill();
      // The override has to be given again after the restart, before the level is opened.
      Assets::Override(LevelPath(1, 1), kTwins);
      OpenLevel(1, 1);
      const int coinsLeft = Config::SharedConfig().MyCoin();
      // With a hint in the wallet, one hint fewer and the same coins count as charged; without
      // one, 388 coins fewer do.
      const bool charged =
          hints > 0 ? Hints::Count() == hints - 1 && coinsLeft == coins : coinsLeft == coins - 388;
      // Either the full price is gone or nothing is. The number of ghosts must then agree with
      // whichever it was.
      EXPECT_TRUE(charged || (Hints::Count() == hints && coinsLeft == coins));
      EXPECT_EQ(Region().hintPiecesTransform->Children().size(), charged ? 1u : 0u);

      // Another hint can be paid for in all cases. After a charge there are 388 coins in the first
      // wallet and 800 - 388 = 412 in the second.
      TapAndSettle("Hint");
      ASSERT_EQ(Region().hintPiecesTransform->Children().size(), charged ? 2u : 1u);
      if (charged) {
        EXPECT_NE(Region().hints()[0].piece, Region().hints()[1].piece) << "a hint is shown once";
      }
    }
  }
}

TEST_F(BrisoltTest, AHintStaysWithItsLevelUntilTheLevelIsComplete) {
  options.preferences.emplace_back("prompt", 2);
  OpenBoard();
  TapAndSettle("Hint");
  // Going out to the level list and back keeps the ghost and takes no further hint.
  Open({"Header/Back", "Content/Menu", "Level1"});
  EXPECT_EQ(Region().hintPiecesTransform->Children().size(), 1u);
  EXPECT_EQ(Hints::Count(), 1);

  SolveLevel();
  // Completing the level clears its hints for good, so the reopened level has none either.
  EXPECT_EQ(Region().hintPiecesTransform->Children().size(), 0u);
  driver->Press(Key::Back);
  driver->Wait(1);
  TapAndSettle("Level1");
  EXPECT_EQ(Region().hintPiecesTransform->Children().size(), 0u);
}

TEST_F(BrisoltTest, ACompletedLevelReopensFullAndCanBeReplayed) {
  Start();
  OpenLevel(1, 1);
  SolveLevel();
  RestartAfterAKill();  // As the tiles begin to fade: the win is stored with the piece that completes it.
  TapAndSettle("BthShape");
  EXPECT_EQ(driver->TextOf("World/Progress"), "1/60");
  Open({"World", "Level1"});
  EXPECT_TRUE(IsComplete(Region().level(), Region().Placement()));

  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_THAT(driver->host.calls, testing::Contains(platform::RecordedCall{"ShowInt", {"GamePauseBrisolt"}}));
  TapAndSettle("Content/Replay");
  // A replay empties the board, although the level had come back full.
  EXPECT_EQ(PieceNo(0).status(), Status::OnBottom);
  SolveLevel();
  // Winning level 1 a second time leaves the unlocked level at 2.
  EXPECT_EQ(LevelController::GetUnlockLevel(1), 2);
  Open({"Content/Menu", "ButtonBack", "ButtonBack"});
  EXPECT_EQ(driver->Game(), "hub");
}

TEST_F(BrisoltTest, TheFirstLevelTeachesWhileThereIsABoardToFillAndNothingCoversIt) {
  const std::string teaching = "Drag the pieces up to fill every slot.";
  Start();
  OpenLevel(1, 1);
  EXPECT_EQ(driver->TextOf("Notice"), teaching);
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Sees("Hand"));
  driver->Press(Key::Back);
  // 240 frames of 1/60 s are 4 s. The point in 60. matters, since 1 / 60 in whole numbers would be
  // 0 and no time would pass.
  for (int frame = 0; frame < 240; ++frame) {  // A whole round of the demonstration.
    driver->Wait(1 / 60.);
    ASSERT_FALSE(driver->Sees("Hand")) << "under the pause dialog";
  }
  TapAndSettle("Content/Continue");
  for (int frame = 0; frame < 240 && !driver->Sees("Hand"); ++frame) driver->Wait(1 / 60.);
  EXPECT_TRUE(driver->Sees("Hand"));
  SolveLevel();
  EXPECT_EQ(driver->TextOf("Notice"), "");
  // Replay empties the board, and the lesson starts over with it.
  TapAndSettle("Content/Replay");
  EXPECT_EQ(driver->TextOf("Notice"), teaching);

  // Reopened full, it has nothing to teach until it is replayed.
  Open({"Header/Back", "Content/Menu", "Level1"});
  EXPECT_EQ(driver->TextOf("Notice"), "");
}

TEST_F(BrisoltTest, TheBackKeyOnTheCompletionDialogLeadsToTheLevelList) {
  options.preferences.emplace_back("unlocked_level_world_1", 2);
  Start();
  OpenLevel(1, 2);
  SolveLevel();
  ASSERT_TRUE(driver->Sees("Next"));
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_EQ(driver->Scene(), "SelectLevel");
  // Next would have moved the choice on to 3; the back key leaves it at the level just played.
  EXPECT_EQ(GameState::Get().chosenLevel, 2);
}

TEST_F(BrisoltTest, AReplayWhileTheTilesFadeBringsNoDialogOverTheNewAttempt) {
  OpenBoard();
  Place(0, {0, 0});
  Place(1, {3, 0});
  // Place waits just 0.1 s after the drop, so the completion dialog is still pending. The replay
  // must cancel it, and the 2 s go well past the time it was due.
  driver->Tap("Footer/Replay");
  driver->Wait(2);
  EXPECT_FALSE(driver->Sees("Next"));
  // The win itself stands, because it is stored with the piece that fills the board.
  EXPECT_EQ(LevelController::GetUnlockLevel(1), 2);
  SolveLevel();
  EXPECT_TRUE(driver->Sees("Next"));
}

TEST_F(BrisoltTest, ADamagedPlacementIsLoggedAndLeavesThePiecesInTheTray) {
  // One text is broken JSON, the other is proper JSON with a position that cannot be read. Both
  // must end in a log entry and a playable board.
  for (const char* damaged : {"{", R"({"piecesPrefs":[{"id":0,"boardPosition":"x"}]})"}) {
    SCOPED_TRACE(damaged);
    UseANewDataFolder();
    options.preferences.emplace_back("level_data_1_1", damaged);
    OpenBoard();
    EXPECT_TRUE(TakeLogged("saved placement"));
    SolveLevel();
    EXPECT_TRUE(driver->Sees("Next"));
  }
}

TEST_F(BrisoltTest, ABoardSavedOnOtherContentOfItsLevelIsDroppedQuietly) {
  // Made again, the level's text differs, though here its pieces would still fit where they were.
  const std::string other = std::string(kTwins) + "\n";
  // A text is put in as the saved placement. A null pointer means that the test makes the save
  // itself, by solving the level and then changing its content.
  const char* const older[] = {
      // Saved before placements named their content, where that content has changed since.
      R"({"piecesPrefs":[{"id":0,"boardPosition":"7,7"}]})",
      nullptr,
  };
  for (const char* saved : older) {
    SCOPED_TRACE(saved ? saved : "saved on the level as it was");
    UseANewDataFolder();
    options.preferences.emplace_back("unlocked_level_world_1", 2);
    if (saved) {
      options.preferences.emplace_back("level_data_1_1", saved);
      OpenBoard();
    } else {
      OpenBoard();
      SolveLevel();
      ASSERT_TRUE(driver->Sees("Next"));
      Restart();
      // The added line break leaves the JSON's meaning alone, so the placement is dropped because
      // the text differs and not because the pieces no longer fit.
      Assets::Override(LevelPath(1, 1), other);
      OpenLevel(1, 1);
    }
    EXPECT_FALSE(TakeLogged("saved placement")) << "it is no warning";
    EXPECT_TRUE(std::ranges::all_of(Region().pieces(),
                                    [](const Piece* piece) { return piece->status() == Status::OnBottom; }));
    // Dropping the placement must not take the win away with it.
    EXPECT_EQ(LevelController::GetUnlockLevel(1), 2) << "the level is still completed";
    SolveLevel();
    EXPECT_TRUE(driver->Sees("Next"));
  }
}

TEST_F(BrisoltTest, AMissingOrMalformedLevelIsLoggedAndCanBeLeft) {
  for (const std::optional<std::string>& text :
       {std::optional<std::string>(), {R"({"positions": "0,x", "pieces": ""})"}}) {
    OpenBoard(text);
    EXPECT_TRUE(TakeLogged("Level_1 cannot be played"));
    // With no level behind them, the buttons for a hint, a replay and the way out must still
    // answer.
    Open({"Hint", "Footer/Replay", "Header/Back", "Content/Menu"});
    EXPECT_EQ(driver->Scene(), "SelectLevel");
  }
}

TEST_F(BrisoltTest, TheWorldScreenOpensTheDailyGiftOnANewDay) {
  Start();
  driver->Background();
  // Coming back 24 hours later makes it a new day for the gift.
  driver->Foreground(24);
  TapAndSettle("BthShape");
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees("DailyGiftDialog(Clone)"));
}

TEST_F(BrisoltTest, TheLevelScreenOpensOnThePageOfTheNewestLevel) {
  options.preferences.emplace_back("unlocked_level_world_2", 21);
  Start();
  TapAndSettle("BthShape");
  // Level 21 is the newest one open, so 20 of the 60 are complete. The button World1 stands for
  // world 2.
  EXPECT_EQ(driver->TextOf("World1/Progress"), "20/60");
  TapAndSettle("World1");
  EXPECT_EQ(driver->TextOf("TitleHolder/Title"), "Advanced");
  EXPECT_TRUE(driver->CanTap("Level21"));
  EXPECT_FALSE(driver->CanTap("Level22"));
  // A locked level shows no number, and level 21 is open but not yet passed.
  EXPECT_FALSE(driver->Sees("Level22/Text"));
  EXPECT_FALSE(driver->Sees("Level21/Passed"));
  // Level 20 is on the page before, so the list has opened on the newest level's page and not on
  // the first.
  EXPECT_FALSE(driver->Sees("Level20"));
  TapAndSettle("Footer/Previous");
  EXPECT_TRUE(driver->Sees("Level20/Passed"));
}

TEST_F(BrisoltTest, TheDevelopmentShortcutOpensLevels) {
  LoadTestScene([] {
    auto& shortcut = NewNode("Development").Add<DevelopmentOnly>();
    shortcut.setUnlockLevel = true;
    shortcut.unlockLevel = 21;
  });
  // The shortcut writes the unlocked level to the stored preferences, so it still holds after a
  // restart without the component.
  Restart();
  Open({"BthShape", "World"});
  EXPECT_TRUE(driver->CanTap("Level21"));
  EXPECT_FALSE(driver->CanTap("Level22"));
}

TEST_F(BrisoltTest, SurvivesRandomPlay) {
  options.preferences.insert(options.preferences.end(), {{"MyCoin", 3000}, {"unlocked_level_world_4", 60}});
  // The first level, which teaches, and one of the last, with stones and pieces that fit nowhere.
  PlayAtRandom(1500, 1, [this, visits = 0]() mutable {
    // Odd visits open level 1 of world 1 and even ones level 59 of world 4, which the unlocked
    // level of 60 allows.
    const bool late = ++visits % 2 == 0;
    OpenLevel(late ? 4 : 1, late ? 59 : 1);
  });
}

}  // namespace
}  // namespace dozen::Brisolt
