// The play scene: sliding, undo and redo, the ball's run, the result and the hint.
#include "services/config.h"
#include "tests/games/ballpath/ballpath_test.h"

namespace dozen::Wendary {
namespace {

using platform::RecordedCall;
using testing::Contains;

class BallpathPlay : public BallpathTest {
 protected:
  /// Sliding (1, 1) up solves it; the blank on (0, 0) is for wasting moves.
  void OpenSimpleBoard() { OpenBoard(Drawn("Sr . Gl  . lr F  o . o", 3, 3)); }

  void SolveIn(int moves) {
    // The blank goes up on even rounds and down on odd ones, so moves - 1 slides are wasted before
    // the winning one. For 4 moves it goes up, down and up.
    for (int wasted = 0; wasted < moves - 1; ++wasted) Slide({0, wasted % 2}, {0, 1 - wasted % 2});
    Slide({1, 1}, {1, 2});
    AwaitResult();
  }

  std::string Moves() { return driver->TextOf("Move/Value"); }
  // Checks the board's record and the drawn position together, so a tile left between cells fails
  // even if the board has it on the right one. An empty cell gives false.
  static bool RestsOn(Cell cell) {
    const Tile* tile = TheBoard().GetTile(cell);
    return tile && tile->node().Position() == tile->GetLocalPosition(cell);
  }
  static int HintPieces() {
    // Pieces that are hidden may remain as children, so just the active ones count.
    return std::ranges::count_if(TheBoard().hintRegion->Children(), &Node::IsActiveSelf);
  }
};

TEST_F(BallpathPlay, OnlyANormalTileSlidesAndOnlyByOneCellIntoAFreeOne) {
  OpenSimpleBoard();
  // The four refused slides are the start, the goal, a blank pushed against the fixed tile, and a
  // blank pushed off the board.
  Slide({0, 2}, {1, 2});
  Slide({2, 2}, {1, 2});
  Slide({2, 0}, {2, 1});
  Slide({2, 0}, {3, 0});
  EXPECT_EQ(Moves(), "0");

  // The drag reaches two cells to the left but the tile stops after one, on (1, 0). That frees (2,
  // 0), so the next slide shows that the fixed tile stays put even with room below it.
  Slide({2, 0}, {0, 0});
  Slide({2, 1}, {2, 0});
  EXPECT_TRUE(RestsOn({1, 0}));
  EXPECT_TRUE(RestsOn({2, 1}));
  EXPECT_EQ(Moves(), "1");
  EXPECT_EQ(TimesPlayed("tile_slide"), 1);
}

TEST_F(BallpathPlay, AShortDragSlidesOnlyWhenItIsQuick) {
  OpenSimpleBoard();
  const auto nudge = [&](Vec2 to, double seconds) {
    driver->Down(PixelAt({0, 0}));
    driver->Move(PixelAt(to));
    driver->Wait(seconds);
    driver->Up();
    driver->Wait(0.1);
  };
  // The same distance, 0.15 of a cell, is too little when the drag takes a second and enough when
  // it takes a twentieth. In the second nudge the larger part of the movement, upwards, picks the
  // direction, though the cell to the right is free too.
  nudge({0.15f, 0}, 1);
  EXPECT_TRUE(RestsOn({0, 0}));
  nudge({0.1f, 0.15f}, 0.05);
  EXPECT_TRUE(RestsOn({0, 1}));
}

TEST_F(BallpathPlay, ANewMoveDiscardsWhatWasUndone) {
  OpenSimpleBoard();
  EXPECT_FALSE(driver->CanTap("Undo"));
  // The button is disabled with nothing to undo, so the calls go straight to the board, which must
  // ignore them with an empty history.
  TheBoard().UndoMove();
  TheBoard().RedoMove();
  Slide({0, 0}, {0, 1});
  Slide({2, 0}, {1, 0});
  Slide({1, 0}, {0, 0});
  // Three undos take back all three slides and the redo repeats the first, which leaves one move
  // counted and two that could still be redone.
  Open({"Undo", "Undo", "Undo", "Redo"});
  EXPECT_EQ(Moves(), "1");
  EXPECT_TRUE(RestsOn({0, 1}) && RestsOn({2, 0}));
  EXPECT_TRUE(driver->CanTap("Redo"));

  Slide({1, 1}, {1, 0});
  EXPECT_FALSE(driver->CanTap("Redo"));
  TapAndSettle("Undo");
  EXPECT_TRUE(RestsOn({1, 1}));
  EXPECT_EQ(Moves(), "1");
}

TEST_F(BallpathPlay, NeitherASecondFingerNorUndoPutsTwoTilesOnOneCell) {
  OpenSimpleBoard();
  driver->Down(PixelAt({0, 0}), 0);
  driver->Down(PixelAt({2, 0}), 1);
  // Both tiles head for (1, 0), the one free cell between them. The first finger gets it, and the
  // other tile must return to its own cell without costing a move.
  driver->Move(PixelAt({0.5f, 0}), 0);
  driver->Move(PixelAt({1.5f, 0}), 1);
  driver->Up(0);
  driver->Up(1);
  driver->Wait(0.1);
  EXPECT_TRUE(RestsOn({1, 0}) && RestsOn({2, 0}));
  EXPECT_EQ(Moves(), "1");

  Slide({1, 1}, {0, 1});
  driver->Down(PixelAt({1, 0}));
  driver->Move(PixelAt({1, 0.5f}));
  // The undo would put the straight back on (1, 1), the cell that the dragged blank is entering.
  // The drag keeps the cell and the undo does nothing, so the straight stays on (0, 1).
  TheBoard().UndoMove();
  driver->Up();
  driver->Wait(0.1);
  EXPECT_TRUE(RestsOn({0, 1}) && RestsOn({1, 1}));
}

TEST_F(BallpathPlay, ADragUnderThePauseOrALostFocusMovesNoTile) {
  OpenSimpleBoard();
  const std::function<void()> interruptions[] = {[&] { driver->Press(Key::Back); },
                                                 [&] { driver->SetFocus(false); }};
  for (const auto& interrupt : interruptions) {
    driver->Down(PixelAt({1, 1}));
    // A small movement first, so that the drag has begun when the interruption comes. The later
    // move to (1, 2) would win the level if the drag were still alive.
    driver->Move(PixelAt({1, 1.1f}));
    interrupt();
    driver->Move(PixelAt({1, 2}));
    driver->Up();
    driver->SetFocus(true);
    driver->Wait(0.5);
    EXPECT_TRUE(RestsOn({1, 1}));
    EXPECT_EQ(Moves(), "0");
    if (driver->Sees("Continue")) TapAndSettle("Continue");
  }
  SolveIn(1);
  EXPECT_TRUE(FindNode("Content/Next"));
}

TEST_F(BallpathPlay, ASolvedBoardTakesNoMoreInput) {
  Give("prompt", 1);
  OpenBoard(Drawn("Sr . ld  . lr ud  . Gr lu"));
  // This finger already holds a tile of the track when the other one completes it. Moving it
  // towards the cell that the straight has just left must not pull the tile out from under the
  // ball.
  driver->Down(PixelAt({2, 1}), 1);
  driver->Move(PixelAt({2.1f, 1}), 1);
  Slide({1, 1}, {1, 2});
  driver->Move(PixelAt({1, 1}), 1);
  driver->Up(1);
  driver->Tap("Undo");
  driver->Tap("Footer/Hint");
  Slide({1, 2}, {1, 1});
  EXPECT_TRUE(RestsOn({1, 2}) && RestsOn({2, 1}));
  EXPECT_EQ(Moves(), "1");
  EXPECT_EQ(Stored("prompt"), 1);
}

TEST_F(BallpathPlay, TheBallKeepsToTheTrackAndCollectsTheStarsOnIt) {
  OpenBoard(Drawn("Sr . ld*  . lr* Gu  ud* . ."));
  const Node& ball = TheBoard().ball();
  const float width = TheBoard().GetTile({0, 2})->width;
  Slide({1, 1}, {1, 2});
  // Checked without waiting for the ball: the win counts and the next level opens as soon as the
  // track is complete.
  EXPECT_EQ(Config::SharedConfig().SuccessCount, 1);
  EXPECT_EQ(Stored("unlocked_level_Star_0"), 1);

  float nearestToBend = 1;
  for (int frame = 0; frame < 120; ++frame) {
    driver->Wait(Driver::kFrameSeconds);
    // In units of a cell, the bend enters at (2, 2.5) and leaves at (2.5, 2). A quarter circle
    // between them passes about (2.354, 2.354). A ball that went by way of the cell's centre would
    // come no nearer than 0.14, far over the limit below.
    nearestToBend = std::min(nearestToBend, glm::distance(ball.Position() / width, Vec2(2.36f)));
  }
  EXPECT_LT(nearestToBend, 0.03f);
  EXPECT_EQ(ball.Position(), Vec2(2.5f, 1.5f) * width);

  driver->Wait(2);
  // The third star lies on (0, 0), off the track, so it is neither stored, lit nor heard.
  EXPECT_EQ(Stored("num_star_Star_0_0"), 2);
  EXPECT_TRUE(driver->Sees("Header/Stars/Star2/Lit") && driver->Sees("Content/Stars/Star2/Lit"));
  EXPECT_FALSE(driver->Sees("Star3/Lit"));
  for (const auto& [clip, times] :
       {std::pair{"get_star", 2}, {"ball_end", 1}, {"win", 1}, {"star2", 1}, {"star3", 0}}) {
    EXPECT_EQ(TimesPlayed(clip), times) << clip;
  }
}

TEST_F(BallpathPlay, AReplayReplacesTheStarsButKeepsTheBestAndSurvivesARestart) {
  OpenSimpleBoard();
  EXPECT_EQ(driver->TextOf("Best/Value"), "-");
  // The target is 3 moves: meeting it gives three stars, one over gives two and two over gives
  // one. The last attempt lowers the stars but leaves the best at 3.
  const struct { int moves, best, stars; } attempts[] = {{4, 4, 2}, {3, 3, 3}, {5, 3, 1}};
  for (const auto& [moves, best, stars] : attempts) {
    SolveIn(moves);
    EXPECT_EQ(Stored("best_move_Classic_0_0"), best);
    EXPECT_EQ(Stored("num_star_Classic_0_0"), stars);
    TapAndSettle("Content/Replay");
  }
  EXPECT_THAT(driver->host.calls, Contains(RecordedCall{"ShowInt", {"GameSuccessWendary"}}).Times(1));

  Restart();
  OpenLevel({});
  EXPECT_EQ(driver->TextOf("Best/Value"), "3");
  // Winning the same level three times opens the next one once.
  EXPECT_EQ(Stored("unlocked_level_Classic_0"), 1);
}

TEST_F(BallpathPlay, AHintIsPaidOncePerVisitWithAFreeHintOrElseCoins) {
  Give("prompt", 1);
  Give("MyCoin", 400);
  OpenSimpleBoard();
  driver->Tap("Footer/Hint");
  // The pieces appear one after another: one straight after the tap, and three, the length of the
  // hint's path, once it has settled.
  EXPECT_EQ(HintPieces(), 1);
  TapAndSettle("Footer/Hint");  // Too soon to hide it.
  EXPECT_EQ(HintPieces(), 3);
  EXPECT_EQ(driver->TextOf("Hint/Badge"), "0");
  EXPECT_FALSE(driver->Sees("Hint/Price"));
  TapAndSettle("Footer/Hint");
  EXPECT_EQ(HintPieces(), 0);
  TapAndSettle("Footer/Hint");
  EXPECT_EQ(HintPieces(), 3);
  Slide({0, 0}, {0, 1});
  EXPECT_EQ(HintPieces(), 0);
  EXPECT_EQ(Stored("MyCoin"), 400);

  Open({"Footer/Replay", "Footer/Hint"});
  EXPECT_EQ(HintPieces(), 3);
  // Replay starts a new visit, so the hint must be paid for again. The free one is gone, and 388
  // of the 400 coins go. The 12 left cannot pay for a third, which ends in a call to the host
  // instead.
  EXPECT_EQ(driver->TextOf("Ballance"), "12");

  Open({"Footer/Replay", "Footer/Hint"});
  EXPECT_EQ(HintPieces(), 0);
  EXPECT_EQ(driver->host.calls.back().method, "ShowTips");
}

TEST_F(BallpathPlay, AHintThatAKillCutShortIsStillPaidForWhenTheLevelOpensAgain) {
  // The moments run from straight after the tap to well after the pieces are shown. At each of
  // them the payment and the record of it must both have been stored.
  for (const double killedAfter : {0.0, 0.05, 0.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "killed after " << killedAfter << " s");
    UseANewDataFolder();
    options.preferences = {{"Rated", 1}, {"MyCoin", 400}};
    OpenSimpleBoard();
    driver->Tap("Footer/Hint");
    driver->Wait(killedAfter);
    RestartAfterAKill();
    const Level level = Drawn("Sr . Gl  . lr F  o . o", 3, 3);
    Assets::Override(LevelPath({level.mode}), WriteLevel(level));
    OpenLevel({level.mode});
    EXPECT_EQ(Stored("MyCoin"), 12);
    EXPECT_TRUE(TheBoard().usedHint());
    TapAndSettle("Footer/Hint");
    EXPECT_EQ(HintPieces(), 3);
    EXPECT_EQ(Stored("MyCoin"), 12) << "it is not paid for twice";
  }
  Open({"Footer/Replay", "Footer/Hint"});  // Leaving the level in order ends its visit.
  EXPECT_EQ(HintPieces(), 0);
  EXPECT_EQ(driver->host.calls.back().method, "ShowTips");
}

TEST_F(BallpathPlay, TheStarsAreStoredWithTheMoveThatWinsThem) {
  const Level level = Drawn("Sr . ld*  . lr* Gu  ud* . .");
  for (const double killedAfter : {0.0, 0.4, 1.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the winning move");
    UseANewDataFolder();
    OpenBoard(level);
    Slide({1, 1}, {1, 2});
    // At 0 seconds the ball has not reached the stars yet, so their number must come from the
    // track and not from what the ball has collected.
    driver->Wait(killedAfter);
    RestartAfterAKill();
    EXPECT_EQ(Stored("unlocked_level_Star_0"), 1);
    EXPECT_EQ(Stored("best_move_Star_0_0"), 1);
    EXPECT_EQ(Stored("num_star_Star_0_0"), 2);
  }
}

TEST_F(BallpathPlay, AHintPaidOnOneLevelIsKeptWhileAnotherModesLevelIsVisited) {
  Give("MyCoin", 800);
  OpenSimpleBoard();
  driver->Tap("Footer/Hint");
  driver->Wait(0.5);
  ASSERT_EQ(Stored("MyCoin"), 412);
  RestartAfterAKill();
  OpenLevel({Level::LevelMode::Star});
  Restart();  // Leaving the other level in order ends that level's visit alone.
  const Level level = Drawn("Sr . Gl  . lr F  o . o", 3, 3);
  Assets::Override(LevelPath({level.mode}), WriteLevel(level));
  // The record of the paid hint has to outlive a visit to another level that was closed in order,
  // so the balance stays at 800 - 388 = 412.
  OpenLevel({level.mode});
  EXPECT_TRUE(TheBoard().usedHint());
  TapAndSettle("Footer/Hint");
  EXPECT_EQ(HintPieces(), 3);
  EXPECT_EQ(Stored("MyCoin"), 412);
}

TEST_F(BallpathPlay, ThePauseMenuWorksTheSwitchesAndLeadsBackToTheHub) {
  OpenSimpleBoard();
  EXPECT_EQ(driver->audio.AudibleLoops().size(), 1u);
  // Empties the record of calls, so that the check below sees just what pausing adds.
  driver->host.TakeCalls();
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_THAT(driver->host.calls, testing::ElementsAre(RecordedCall{"ShowInt", {"GamePauseWendary"}}));
  driver->Tap("Music/Toggle");
  EXPECT_EQ(Stored("music_enabled"), 0);
  EXPECT_TRUE(driver->audio.AudibleLoops().empty());

  Open({"Continue", "Pause", "ToMenu", "Header/Back", "Header/Back", "Header/Back"});
  EXPECT_EQ(driver->Game(), "hub");
  EXPECT_EQ(FindNode("GameMaster(Clone)"), nullptr);
}

TEST_F(BallpathPlay, AMissingOrBrokenLevelLeadsBackToTheList) {
  Start();
  Assets::Override(LevelPath({}), std::nullopt);
  OpenLevel({});
  EXPECT_TRUE(TakeLogged("Classic/World_0/Level_0 is missing"));

  // Valid JSON but without any maps, so this fails in the reading of the level, not in the finding
  // of the file. The list must still take taps afterwards.
  Assets::Override(LevelPath({}), "{}");
  TapAndSettle("Level1");
  EXPECT_TRUE(TakeLogged("Level_0 cannot be played"));
  EXPECT_TRUE(driver->CanTap("Level1"));
}

}  // namespace

}  // namespace dozen::Wendary
