// The play scene: dragging, undo, the result and the pause menu.
#include <gmock/gmock.h>

#include "games/klotski/play/level_controller.h"
#include "tests/games/klotski/klotski_test.h"

namespace dozen::Klotski {
namespace {

using platform::RecordedCall;

// Two moves solve it: a, in column 3, goes up one cell out of the middle row, and then red is
// pushed right.
constexpr const char* kBoard = R"({"matrix": 5, "move": 2, "bars":
    "- - - - - . - - - a - . 0 0 - a - . - - - - - . b b - - -"})";

class KlotskiPlay : public KlotskiTest {
 protected:
  // Without a text the level counts as missing. The override has to be in place before the level
  // opens, as it is read then.
  void OpenBoard(std::optional<std::string> text = kBoard, int world = 1) {
    Start();
    Assets::Override(LevelPath(world, 1), std::move(text));
    OpenLevel(world, 1);
  }

  /// Solves the board in `moves`, two or more, by wasting the rest.
  void SolveIn(int moves) {
    // The bar b steps right and left by turns in the bottom row, out of the way of the others.
    // Four moves are b right, b left, a up and red right.
    for (int wasted = 0; wasted < moves - 2; ++wasted) Slide(BarNamed("b"), {wasted % 2 == 0 ? 1 : -1, 0});
    Slide(BarNamed("a"), {0, 1});
    Slide(BarNamed("0"), {1, 0});
  }

  std::string Moves() { return driver->TextOf("Moves/Value"); }
  /// In screen pixels, where the rightmost letters in a row of the result end.
  float RightOfTexts(std::string_view row) const {
    float right = 0;
    for (const Text* text : driver->Find(row)->GetAll<Text>()) {
      const Rect box = text->node().ScreenRect();
      // The text is measured in the node's units, and the ratio of the box on screen to the node's
      // size turns that into pixels.
      const float width = text->PreferredSize().x * box.Size().x / text->node().Size().x;
      // Alignment shares out the free room: a text of 50 in a box of 200 that begins at 100 ends
      // at 150 when aligned to 0, and at 300 when aligned to 1.
      right = std::max(right, box.min.x + text->alignment.x * (box.Size().x - width) + width);
    }
    return right;
  }
};

TEST_F(KlotskiPlay, ABarStopsAtItsNeighbourAndOnlyAChangeOfCellIsAMove) {
  OpenBoard();
  // Less than half a cell falls back to where it was, and b, which lies flat, cannot go up.
  // Neither counts.
  Slide(BarNamed("0"), {0.4f, 0});
  Slide(BarNamed("b"), {0, 2});
  EXPECT_EQ(Moves(), "0/2");

  Slide(BarNamed("0"), {4, 0});
  // Pulled four cells, red stops after one: it covers columns 1 and 2, and a stands in column 3.
  EXPECT_EQ(BarNamed("0").info.pos, glm::ivec2(1, 2));
  EXPECT_EQ(Moves(), "1/2");

  driver->Tap("Undo");
  EXPECT_EQ(BarNamed("0").info.pos, glm::ivec2(0, 2));
  EXPECT_EQ(Moves(), "0/2");
  EXPECT_FALSE(driver->CanTap("Undo"));
}

TEST_F(KlotskiPlay, TwoFingersCannotPutTwoBarsOnOneCell) {
  OpenBoard();
  const Bar &a = BarNamed("a"), &b = BarNamed("b");
  driver->Down(PixelBeside(a, {}), 0);
  driver->Down(PixelBeside(b, {}), 1);
  // Down two cells, a takes the corner (3, 0), which b would also cover if it went two to the
  // right.
  driver->Move(PixelBeside(a, {0, -2}), 0);
  driver->Move(PixelBeside(b, {2, 0}), 1);
  driver->Up(0);
  driver->Up(1);
  EXPECT_EQ(a.info.pos, glm::ivec2(3, 0));
  // There was still room for b to go one cell, so staying at 0 shows that the second finger moves
  // nothing at all.
  EXPECT_EQ(b.info.pos, glm::ivec2(0, 0));
}

TEST_F(KlotskiPlay, ADragUnderThePauseDialogOrALostFocusIsNoMove) {
  OpenBoard();
  // With a out of the way the next push of red would win, which makes a drag that wrongly goes on
  // easy to notice.
  Slide(BarNamed("a"), {0, 1});
  const Bar& red = BarNamed("0");
  const std::function<void()> interruptions[] = {[&] { driver->Press(Key::Back); },
                                                 [&] { driver->SetFocus(false); }};
  for (const auto& interrupt : interruptions) {
    driver->Down(PixelBeside(red, {}));
    driver->Move(PixelBeside(red, {0.5f, 0}));
    interrupt();
    // The finger is still down and goes far enough to solve the board, but the drag ended with the
    // interruption.
    driver->Move(PixelBeside(red, {4, 0}));
    driver->Up();
    driver->Wait(1);
    EXPECT_EQ(red.info.pos, glm::ivec2(0, 2));
    EXPECT_EQ(Moves(), "1/2");
    EXPECT_FALSE(driver->Sees("Content/Next")) << "the solving push is no win";
    driver->SetFocus(true);
    // The dialog has to be closed before the next round, or it would take the touches meant for
    // the board.
    if (driver->Sees("Content/Continue")) TapAndSettle("Content/Continue");
  }
  Slide(red, {1, 0});
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("Content/Moves/Number"), "2");
}

TEST_F(KlotskiPlay, ASolvedBoardTakesNoMoreInput) {
  OpenBoard();
  SolveIn(3);
  // These four inputs all come before the wait, in the time between the solving push and its
  // result. None may change the count of 3 or leave the board.
  driver->Tap(driver->CentreOf("Undo"));
  Slide(BarNamed("b"), {1, 0});
  driver->Tap("Footer/Replay");
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("Content/Moves/Number"), "3");
  EXPECT_EQ(LevelController::GetBestMove(1, 1, 0), 3);
}

TEST_F(KlotskiPlay, RecordsOnlyImproveAndSurviveARestart) {
  OpenBoard();
  // The board is designed for 2 moves, so 4 earn one star, 3 earn two and 2 earn three. The
  // attempt with 5 is worse than the record and must leave both best and stars alone.
  const struct { int moves, best, stars; } attempts[] = {{4, 4, 1}, {3, 3, 2}, {5, 3, 2}, {2, 2, 3}};
  for (const auto& [moves, best, stars] : attempts) {
    SolveIn(moves);
    driver->Wait(1);
    EXPECT_EQ(driver->TextOf("Content/Best/Number"), std::to_string(best));
    EXPECT_NEAR(RightOfTexts("Content/Moves"), RightOfTexts("Content/Best"), 1) << "the numbers line up";
    EXPECT_EQ(LevelController::GetNumStarInWorld(1, 1, 0), stars);
    TapAndSettle("Content/Replay");
  }
  // Four wins in a row bring this call exactly once.
  EXPECT_THAT(driver->host.calls,
              testing::Contains(RecordedCall{"ShowInt", {"GameSuccessKlotski"}}).Times(1));

  Restart();
  OpenLevel(1, 1);
  EXPECT_EQ(driver->TextOf("Best/Value"), "2");
  EXPECT_EQ(LevelController::GetUnlockLevel(1), 2);
}

TEST_F(KlotskiPlay, TheWinIsStoredWithThePushThatSolvesTheBoard) {
  // The times run from the push itself to well after it, so a win that was stored only with the
  // result would fail the early ones.
  for (const double killedAfter : {0.0, 0.2, 0.45, 1.5}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the solving push");
    // Otherwise the record of the round before would make this one pass.
    UseANewDataFolder();
    OpenBoard();
    SolveIn(3);
    driver->Wait(killedAfter);
    RestartAfterAKill();
    EXPECT_EQ(LevelController::GetUnlockLevel(1), 2);
    EXPECT_EQ(LevelController::GetBestMove(1, 1, 0), 3);
    EXPECT_EQ(LevelController::GetNumStarInWorld(1, 1, 0), 2);
  }
}

TEST_F(KlotskiPlay, EachWorldKeepsItsOwnBest) {
  GivePassed(1, 30);
  // World 1 has no world number in its key, while world 2 has one. The 2 stored here must neither
  // show up in world 2 nor be overwritten by the 4 made there.
  options.preferences.emplace_back("unclock_bar_best_move_level_1", 2);
  OpenBoard(kBoard, 2);
  EXPECT_EQ(driver->TextOf("Best/Value"), "0");
  SolveIn(4);
  driver->Wait(1);
  EXPECT_EQ(Prefs().GetInt("unclock_bar_best_move_level_2_1"), 4);
  EXPECT_EQ(Prefs().GetInt("unclock_bar_best_move_level_1"), 2);
}

TEST_F(KlotskiPlay, ThePauseMenuWorksTheSwitchesAndLeadsBackToTheHub) {
  OpenBoard();
  EXPECT_EQ(driver->audio.AudibleLoops().size(), 1u);
  // Empties the record, so that the check below sees the calls of the pause alone.
  driver->host.TakeCalls();
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_THAT(driver->host.calls, testing::ElementsAre(RecordedCall{"ShowInt", {"KlotskiGamePause"}}));

  driver->Tap("Music/Toggle");
  EXPECT_EQ(Prefs().GetInt("music_enabled", 1), 0);
  EXPECT_TRUE(driver->audio.AudibleLoops().empty());

  Open({"Content/Menu", "Header/Back", "Header/Back"});
  EXPECT_EQ(driver->Game(), "hub");
}

TEST_F(KlotskiPlay, AMalformedLevelIsLoggedAndCanBeLeft) {
  // There is no move count and there are no bars, so parsing fails and the board stays empty.
  OpenBoard("{\"matrix\": 6}");
  EXPECT_TRUE(TakeLogged("level_1 cannot be played"));
  EXPECT_TRUE(BarRegion::instance()->listBars().empty());
  Open({"Header/Back", "Content/Menu"});
  EXPECT_EQ(driver->Scene(), "SelectLevel");
  // Takes any further report that leaving the level may bring. The result is not checked.
  TakeLogged("level_1 cannot be played");
}

TEST_F(KlotskiTest, TheFirstLevelsHandKeepsOutOfSightUnderThePauseDialog) {
  Start();
  OpenLevel(1, 1);
  // Waits up to 240 frames, four seconds, and stops as soon as the hand shows.
  for (int frame = 0; frame < 240 && !driver->Sees("Hand"); ++frame) driver->Wait(1 / 60.);
  ASSERT_TRUE(driver->Sees("Hand"));
  driver->Press(Key::Back);
  for (int frame = 0; frame < 240; ++frame) {  // A whole round of the demonstration.
    driver->Wait(1 / 60.);
    ASSERT_FALSE(driver->Sees("Hand"));
  }
  TapAndSettle("Content/Continue");
  for (int frame = 0; frame < 240 && !driver->Sees("Hand"); ++frame) driver->Wait(1 / 60.);
  EXPECT_TRUE(driver->Sees("Hand"));
}

TEST_F(KlotskiPlay, TheFirstLevelStandsInForAMissingOne) {
  // Thirty levels of three stars make 90, enough for the second world, which opens at 80.
  GivePassed(1, 30);
  OpenBoard(std::nullopt, 2);
  EXPECT_TRUE(TakeLogged("world2/level_1 is missing"));
  EXPECT_EQ(GameState::Get().LoadedLevelNode, Utils::LoadLevelJson(1, 1));
}

}  // namespace
}  // namespace dozen::Klotski
