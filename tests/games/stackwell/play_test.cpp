// Whole games by keys and by pointer, the popups and the saved game.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "games/stackwell/play/player_input_manager.h"
#include "games/stackwell/play/spawn_manager.h"
#include "tests/player/player_test.h"

namespace dozen::Stackwell {
namespace {

using platform::RecordedCall;

/// Rows 0 and 2 lack only their first cell, and an upright I is falling into that gap. Row 1 has one block.
std::string AboutToClearTwoRows() {
  // Records are separated by "!". The first is the I, in column 0 at rows 4 to 7, and it ends in 1
  // where the landed ones end in 0. The second is the single block at column 5, row 1.
  std::string text =
      "I|0.5$5.5$0|0$0$90|Block4|0$4$0,0$5$0,0$6$0,0$7$0|0$0$0,0$0$0,0$0$0,0$0$0|1!O|0$0$0|0$0$0|Block1|5$1$"
      "0|0$0$0|0";
  for (int x = 1; x < kColumns; ++x)
    text += fmt::format("!O|0$0$0|0$0$0|Block0|{0}$0$0,{0}$2$0|0$0$0,0$0$0|0", x);
  return text;
}

class StackwellTest : public PlayerTest {
 protected:
  // Leaves the game paused on its opening popup: nothing falls until ContinueButton is tapped, so
  // a restored well can be compared at leisure.
  void Enter() { Open({"BtnEliminate", "stackwell"}); }

  void Play() {
    Enter();
    driver->Tap("ContinueButton");
    driver->Wait(1.1);
  }

  // The stored values must be in place before Start(). The default next piece, 1&3, is an O with
  // sprite 3.
  void PlayStored(std::string well, std::string next = "1&3") {
    options.preferences = {
        {"StackwellHistory", std::move(well)}, {"CurrentScoreHistory", 1200}, {"NextShape", std::move(next)}};
    Start();
    Play();
  }

  static GameManager& Game() { return *GameManager::instance(); }
  // Throws when no piece is falling, as while rows are being cleared, so check currentShape()
  // first wherever that can happen.
  static const StackwellShape& Piece() { return Game().grid.currentShape().value(); }
  static int Score() { return Game().score.currentScore(); }

  void Lose() {
    while (!Game().IsOver()) driver->Press(Key::Down);
    driver->Wait(1);
  }

  /// How good the well would be with `piece` dropped: low, and with few covered holes.
  static int Worth(const StackwellShape& piece) {
    // A copy, so that trying out a piece leaves the running game alone.
    GridManager grid = Game().grid;
    // A piece that does not fit gets the worst mark, which is also where the search in PlayWell()
    // starts, so it is never chosen.
    if (!grid.Enter(piece)) return -1'000'000;
    while (grid.Move({0, -1})) {
    }
    // Copied before Land(), so that the blocks can still be read afterwards. Landing first also
    // makes the piece's own cells count as filled in the check below.
    const StackwellShape dropped = *grid.currentShape();
    grid.Land();
    int worth = 0;
    for (const Block& block : dropped.blocks) {
      // Each block costs its height, and 7 more if the cell beneath it is free. An O flat on the
      // floor is worth -2; the same O one row up over two empty cells is worth -20.
      worth -=
          block.cell.y + (grid.IsValidGridPosition({.blocks = {{block.cell - glm::ivec2(0, 1)}}}) ? 7 : 0);
    }
    return worth;
  }

  /// Plays `pieces` pieces sensibly; `act` is given "Turn", "Left", "Right" or "Down".
  void PlayWell(int pieces, const std::function<void(std::string_view)>& act) {
    for (; pieces > 0; --pieces) {
      int bestTurns = 0, bestShift = 0, best = -1'000'000;
      StackwellShape turned = Piece();
      // Tries four turns with eleven shifts each. Only a better result replaces the best, so among
      // equals the one with fewer turns wins. Trying Turned(false) alone means that every input
      // method's "Turn" has to go that same way.
      for (int turns = 0; turns < 4; ++turns, turned = turned.Turned(false)) {
        for (int shift = -5; shift <= 5; ++shift) {
          if (const int worth = Worth(turned.Moved({shift, 0})); worth > best)
            std::tie(best, bestTurns, bestShift) = std::tuple(worth, turns, shift);
        }
      }
      const int id = Piece().blocks[0].id;
      for (int i = 0; i < bestTurns; ++i) act("Turn");
      for (int i = 0; i < std::abs(bestShift); ++i) act(bestShift < 0 ? "Left" : "Right");
      act("Down");
      // The piece is done when one with another id is falling. In between there may be none at
      // all, which is why currentShape() is tested before Piece() is called.
      while (!Game().IsOver() && (!Game().grid.currentShape() || Piece().blocks[0].id == id))
        driver->Wait(0.05);
    }
  }
};

class StackwellGame : public StackwellTest, public testing::WithParamInterface<InputMethod> {
 protected:
  void Act(std::string_view action) {
    // On the left half of the well, where a tap turns the piece the same way as the Up key and the
    // Turn button. On the right half it would turn the other way and spoil the plan.
    constexpr Vec2 kOnTheWell{400, 900};
    if (GetParam() == InputMethod::ButtonInput) return driver->Tap(action);
    if (GetParam() == InputMethod::KeyboardInput) {
      return driver->Press(action == "Turn"   ? Key::Up
                           : action == "Down" ? Key::Down
                           : action == "Left" ? Key::Left
                                              : Key::Right);
    }
    if (action == "Turn") return driver->Tap(kOnTheWell);
    // The swipes are 200 pixels long with 20 pixels of slant, as a finger would make them. Screen
    // y grows downwards, so "Down" is positive.
    driver->Drag(kOnTheWell,
                 kOnTheWell + (action == "Down" ? Vec2{20, 200} : Vec2{action == "Left" ? -200 : 200, 20}),
                 10);
  }
};

TEST_P(StackwellGame, ClearsRowsResumesAfterARestartAndIsLost) {
  constexpr int kPieces = 30;
  options.hasTouchScreen = GetParam() == InputMethod::TouchInput;
  Start();
  Play();
  // The scene itself picks the mouse when there is no touch screen, so keys and buttons have to be
  // set by hand. The touch run keeps the scene's own choice.
  if (!options.hasTouchScreen) FindComponent<PlayerInputManager>()->inputType = GetParam();
  PlayWell(kPieces, [this](std::string_view action) { Act(action); });

  int blocks = 0;
  for (const StackwellShape& shape : Game().grid.Landed()) blocks += static_cast<int>(shape.blocks.size());
  // Each piece brings four cells and each cleared row takes kColumns away, so the missing cells
  // give the rows, at 100 points each. The 600 asked for below means six rows. The piece now
  // falling is not among the landed ones and does not disturb the count.
  const int score = (4 * kPieces - blocks) / kColumns * 100;
  EXPECT_GE(score, 600);
  EXPECT_EQ(driver->TextOf("ScoreText"), std::to_string(score));

  const std::string well = PackWell(Game().grid);
  const std::optional<NextShape> next = SpawnManager::Get().next;
  Restart();
  // Enters without continuing, so the restored piece has not moved when the wells are compared.
  Enter();
  EXPECT_EQ(PackWell(Game().grid), well);
  EXPECT_EQ(SpawnManager::Get().next, next);

  driver->Tap("ContinueButton");
  // Lose() presses the Down key, which the touch and button runs would not otherwise act on.
  FindComponent<PlayerInputManager>()->inputType = InputMethod::KeyboardInput;
  Lose();
  EXPECT_EQ(driver->TextOf("GameOverScore"), std::to_string(score));
  EXPECT_EQ(Prefs().GetInt("HighScore"), score);
}

INSTANTIATE_TEST_SUITE_P(Methods, StackwellGame,
                         testing::Values(InputMethod::KeyboardInput, InputMethod::MouseInput,
                                         InputMethod::TouchInput, InputMethod::ButtonInput));

TEST_F(StackwellTest, RowsClearOneAfterAnotherAndRefuseAPause) {
  PlayStored(AboutToClearTwoRows());
  driver->Press(Key::Down);
  driver->Wait(0.4);
  // The first row has brought 1200 to 1300 and the second is still to come. During this time
  // neither the Pause button nor the back key may open the popup.
  EXPECT_EQ(Score(), 1300);
  driver->Tap("Pause");
  driver->Press(Key::Back);
  EXPECT_FALSE(driver->Sees("GamePause"));

  driver->Wait(0.6);
  EXPECT_EQ(Score(), 1400);
  driver->Wait(0.8);
  EXPECT_EQ(Piece().type, ShapeType::O) << "the stored next piece, in a fresh run";
  EXPECT_EQ(Piece().sprite, 3);
  // The lone block of row 1 has come down to row 0, since one cleared row lay beneath it.
  EXPECT_THAT(PackWell(Game().grid), testing::HasSubstr("Block1|5$0$0"));
}

TEST_F(StackwellTest, QuittingDuringAClearSavesItFinished) {
  PlayStored(AboutToClearTwoRows());
  driver->Press(Key::Down);
  driver->Wait(0.2);
  // Makes sure that the restart really falls within the clearing; otherwise the test would prove
  // nothing about it.
  ASSERT_TRUE(Game().IsDeleteRowNow());
  Restart();
  Enter();
  Restart();  // Merely entering does not use the saved game up.
  Enter();
  // Both rows are counted though the first had not finished its animation: 1200 and twice 100.
  EXPECT_EQ(Score(), 1400);
  EXPECT_FALSE(Game().grid.LowestFullRow());
}

TEST_F(StackwellTest, AKillDuringAVisitKeepsTheSavedGame) {
  options.preferences = {{"StackwellHistory", AboutToClearTwoRows()}, {"NextShape", "1&3"}};
  Start();
  Enter();
  const std::string well = PackWell(Game().grid);
  // Two empty wells would compare as equal, so the comparison after the kill needs something in
  // this one.
  ASSERT_FALSE(well.empty());
  RestartAfterAKill();
  Enter();
  EXPECT_EQ(PackWell(Game().grid), well);
  EXPECT_EQ(SpawnManager::Get().next, NextShape::Parse("1&3"));
}

TEST_F(StackwellTest, AKillAtAnyMomentLosesAtMostThePieceUnderWay) {
  // Sorted, because the cells are compared as a set and the order of the shapes is of no interest.
  // The falling piece is left out, as it is the one that a kill may lose.
  const auto landedCells = [] {
    std::vector<std::pair<int, int>> cells;
    for (const StackwellShape& shape : Game().grid.Landed()) {
      for (const Block& block : shape.blocks) cells.emplace_back(block.cell.x, block.cell.y);
    }
    std::ranges::sort(cells);
    return cells;
  };
  for (const double killedAfter : {0.0, 0.3, 1.0, 2.5}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the sixth piece");
    // Each round needs an empty save, or it would go on with the well of the round before.
    UseANewDataFolder();
    Start();
    Play();
    PlayWell(6, [this](std::string_view move) {
      driver->Press(move == "Turn"   ? Key::Up
                    : move == "Down" ? Key::Down
                    : move == "Left" ? Key::Left
                                     : Key::Right);
    });
    driver->Wait(killedAfter);
    // Taken after the wait, so whatever landed or was scored up to the moment of the kill must be
    // there again.
    const auto seen = landedCells();
    const int score = Score();
    ASSERT_FALSE(seen.empty());
    RestartAfterAKill();
    Play();
    EXPECT_EQ(landedCells(), seen);
    EXPECT_EQ(Score(), score);
  }
}

TEST_F(StackwellTest, ALostOrRestartedGameDoesNotComeBack) {
  PlayStored(AboutToClearTwoRows());
  Open({"Pause", "RestartButton"});
  // "!" separates the records of a packed well, so a text without it holds a single shape.
  EXPECT_THAT(Prefs().GetString("StackwellHistory"), testing::Not(testing::HasSubstr("!")))
      << "only the new game's first piece is stored";
  EXPECT_EQ(Prefs().GetInt("CurrentScoreHistory"), 0);

  Open({"Pause", "ContinueButton"});
  Lose();
  // Unlike the pause popup, this one stays when the player presses outside it.
  driver->Tap(Vec2{20, 1000});
  EXPECT_TRUE(driver->Sees("GameOver"));
  TapAndSettle("RestartButton");
  Lose();
  // Two games were lost but the host is called for one of them, while both pauses led to a call.
  EXPECT_THAT(driver->host.calls, testing::Contains(RecordedCall{"ShowInt", {"GameOverStackwell"}}).Times(1));
  EXPECT_THAT(driver->host.calls,
              testing::Contains(RecordedCall{"ShowInt", {"GamePauseStackwell"}}).Times(2));

  driver->Press(Key::Back);
  driver->Wait(1);
  Enter();
  EXPECT_EQ(PackWell(Game().grid), "");
  EXPECT_EQ(Score(), 0);
}

TEST_F(StackwellTest, ThePausePopUpHoldsThePieceUntilAPressOutside) {
  Start();
  Play();
  driver->Press(Key::Back);
  const std::string well = PackWell(Game().grid);
  driver->Press(Key::Left);
  driver->Wait(3);
  // Neither the Left key nor three seconds of waiting may change the well while the popup is open.
  EXPECT_EQ(PackWell(Game().grid), well);

  driver->Tap(Vec2{20, 1000});
  driver->Wait(1);
  EXPECT_NE(PackWell(Game().grid), well);
  // The first press pauses again and the second leaves for the hub. Leaving from a pause must also
  // set the time scale back to 1, or the hub would stand still.
  driver->Press(Key::Back);
  driver->Press(Key::Back);
  EXPECT_EQ(driver->Game(), "hub");
  EXPECT_EQ(Time::Scale(), 1);
}

class StackwellPointer : public StackwellTest, public testing::WithParamInterface<InputMethod> {};

// The scene picks the mouse wherever there is no touch screen, and the keys work with it.
TEST_P(StackwellPointer, TapsAndSwipesOnTheWell) {
  options.hasTouchScreen = GetParam() == InputMethod::TouchInput;
  Start();
  Play();
  // Checks the scene's own choice, so the input type is not set by hand in this test.
  ASSERT_EQ(FindComponent<PlayerInputManager>()->inputType, GetParam());
  const Vec2 left = driver->CentreOf("Left");
  // The turns are in quarters and the columns are negative to the left; 0 and 0 means that the
  // gesture must do nothing.
  struct Case {
    const char* gesture;
    std::function<void()> make;
    int turns, columns;
  };
  std::vector<Case> cases = {
      {"a quick tap on the right half",
       [&] {
         driver->Tap(Vec2{800, 900});
       },
       1, 0},
      {"a quick tap on the left half",
       [&] {
         driver->Tap(Vec2{200, 900});
       },
       -1, 0},
      {"a press held still",
       [&] {
         driver->Down({400, 900});
         driver->Wait(0.3);
         driver->Up();
       },
       0, 0},
      {"a swipe down and left at 45 degrees",
       [&] {
         // Equally far left and down, so neither direction wins and the swipe is dropped.
         driver->Drag({600, 900}, {400, 1100}, 10);
       },
       0, 0},
      {"a swipe mostly up",
       [&] {
         driver->Drag({400, 1100}, {420, 800}, 10);
       },
       0, 0},
      {"a tap on the Turn button, which is on the right half", [&] { driver->Tap("Turn"); }, -1, 0},
      {"a swipe left within the Left button",
       [&] {
         // Starts and ends on the button, and must move the piece one column in all, not one for
         // the button and another for a swipe.
         driver->Drag(left + Vec2{50, 0}, left - Vec2{50, 0}, 10);
       },
       0, -1},
  };
  if (GetParam() == InputMethod::MouseInput) {
    cases.push_back({"the right arrow", [&] { driver->Press(Key::Right); }, 0, 1});
    cases.push_back({"the up arrow", [&] { driver->Press(Key::Up); }, -1, 0});
  }
  for (const auto& [gesture, make, turns, columns] : cases) {
    // A copy, since Piece() refers to the live shape, which the gesture is about to change.
    const StackwellShape before = Piece();
    make();
    ASSERT_EQ(Piece().blocks[0].id, before.blocks[0].id) << gesture << ": another piece";
    // Adding 4 keeps the remainder from going negative: one turn back from 0 gives 3.
    EXPECT_EQ(Piece().quarterTurns, (before.quarterTurns + turns + 4) % 4) << gesture;
    EXPECT_EQ(Piece().rotationPivot.x - before.rotationPivot.x, columns) << gesture;
  }
}

// A swipe takes effect as the finger lifts; one that the window's focus loss or a pause cuts short is none.
TEST_P(StackwellPointer, ASwipeCutShortMovesNothing) {
  options.hasTouchScreen = GetParam() == InputMethod::TouchInput;
  Start();
  Play();
  const std::function<void()> interruptions[] = {[&] { driver->SetFocus(false); },
                                                 [&] { driver->Background(); }};
  for (const auto& interrupt : interruptions) {
    const StackwellShape before = Piece();
    driver->Down({600, 900});
    // Ends 200 pixels to the left and 20 down, the same reach as the left swipe in StackwellGame,
    // so it would count if it were finished.
    for (int step = 1; step <= 10; ++step) driver->Move({600 - 20 * step, 900 + 2 * step});
    // Comes before the finger lifts; the Up() that follows must not complete the swipe.
    interrupt();
    driver->Up();
    driver->SetFocus(true);
    driver->Foreground();
    ASSERT_EQ(Piece().blocks[0].id, before.blocks[0].id);
    // Compares x and not y, since the piece may fall on its own in the meantime.
    EXPECT_EQ(Piece().rotationPivot.x, before.rotationPivot.x);
    EXPECT_EQ(Piece().quarterTurns, before.quarterTurns);
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, StackwellPointer,
                         testing::Values(InputMethod::MouseInput, InputMethod::TouchInput));

TEST_F(StackwellTest, ThePKeyPausesWithoutSavingAndNeverOverTheLostGame) {
  Start();
  Play();
  const std::size_t sounds = driver->audio.played.size();
  const std::string stored = Prefs().GetString("StackwellHistory");
  driver->Press(Key::P);
  EXPECT_TRUE(driver->Sees("GamePause"));
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(driver->audio.played.size(), sounds + 1);
  EXPECT_EQ(Prefs().GetString("StackwellHistory"), stored) << "each piece is stored as it comes in";

  TapAndSettle("ContinueButton");
  Lose();
  driver->Press(Key::P);
  // The popup of the lost game stays, and the key must not put a pause over it.
  EXPECT_TRUE(driver->Sees("GameOver"));
  EXPECT_FALSE(driver->Sees("GamePause"));
}

TEST_F(StackwellTest, TheCameraZoomsToTheScreensPlayingSize) {
  // Tall screens zoom further out: 2400 by 1080 is a ratio of 2.22 and gets 17, while 1.78 and
  // 1.33 both get 15.
  for (const auto& [screen, size] :
       {std::pair{platform::PixelSize{1080, 2400}, 17.f}, {{1080, 1920}, 15.f}, {{1536, 2048}, 15.f}}) {
    options.settings.screen = screen;
    Start();
    Enter();
    EXPECT_EQ(Game().camera->main->orthographicSize, 13.5f);
    driver->Wait(2);
    EXPECT_EQ(Game().camera->main->orthographicSize, 13.5f) << "the zoom waits while the game is paused";
    driver->Tap("ContinueButton");
    driver->Wait(1.1);
    // An exact comparison, so the zoom has to end on its target within the 1.1 seconds and not
    // merely come close.
    EXPECT_EQ(Game().camera->main->orthographicSize, size) << screen.width << "x" << screen.height;
    EXPECT_TRUE(Game().grid.currentShape());
    Quit();
  }
}

TEST_F(StackwellTest, TheSoundsFollowTheSharedSwitch) {
  for (const bool on : {true, false}) {
    options.preferences = {{"StackwellHistory", AboutToClearTwoRows()}};
    // Nothing is stored in the round with sound: in this game a switch that was never stored is
    // on.
    if (!on) options.preferences.emplace_back("sound_enabled", 0);
    Start();
    Play();
    driver->audio.played.clear();
    driver->Press(Key::Down);
    // Lets both rows clear before the pause, which would be refused until then.
    driver->Wait(2);
    TapAndSettle("Pause");
    TapAndSettle("ContinueButton");
    Lose();
    for (const char* clip : {"Sounds/drop", "Sounds/line_clear", "Sounds/click", "Sounds/lose"}) {
      EXPECT_EQ(std::ranges::any_of(
                    driver->audio.played,
                    [clip](const auto& played) { return played.file.find(clip) != std::string::npos; }),
                on)
          << clip << (on ? " is silent" : " plays with the sound off");
    }
    Quit();
  }
}

TEST_F(StackwellTest, StatisticsAndTheSoundSwitchStoreNothing) {
  PlayStored(AboutToClearTwoRows());
  Lose();
  TapAndSettle("PlayerStatsButton");
  // The first drop in Lose() clears the two prepared rows, which raises the stored 1200 to 1400.
  EXPECT_EQ(driver->TextOf("TotalScore/Value"), "1400");
  EXPECT_EQ(driver->TextOf("Games/Value"), "1");
  Open({"ClearStats", "Close", "SettingsButton", "Sound/Toggle", "Close"});

  driver->audio.played.clear();
  TapAndSettle("RestartButton");
  Lose();
  // The switch silences the running game, yet the shared setting must not have become 0. Likewise
  // ClearStats leaves the high score in place.
  EXPECT_TRUE(driver->audio.played.empty());
  EXPECT_EQ(Prefs().GetInt("sound_enabled", 1), 1);
  EXPECT_EQ(Prefs().GetInt("HighScore"), 1400);
}

TEST_F(StackwellTest, ADamagedSaveIsLoggedAndPlayGoesOn) {
  PlayStored("junk!O|0$0$0|0$0$0|Block1|5$0$0|0$0$0|0", "9&9");
  EXPECT_TRUE(TakeLogged("the saved shapes could not be read"));
  EXPECT_TRUE(TakeLogged("NextShape"));
  // The unreadable record is skipped and the good one beside it kept. The bad next piece is
  // replaced too, so that something can still fall.
  EXPECT_EQ(Game().grid.Landed().size(), 1u);
  EXPECT_TRUE(Game().grid.currentShape());
}

TEST_F(StackwellTest, TheSpaceKeySavesAScreenshotAndKeepsTheEarlierOnes) {
  options.settings.screen = {270, 480};
  Start();
  Enter();
  driver->Press(Key::Space);
  // Taken while the opening popup is up; the second one is taken during play. A missing file
  // becomes an empty string, which does not decode, so the check fails cleanly.
  const std::optional<std::string> first = Device::Current().data.Read("ScreenShots/1.png");
  EXPECT_TRUE(platform::DecodeImage(first.value_or("")));

  Restart();
  Enter();
  driver->Tap("ContinueButton");
  driver->Wait(1.5);
  driver->Press(Key::Space);
  // Numbering must go on from the files already there after a restart, or the first picture would
  // be overwritten.
  EXPECT_EQ(Device::Current().data.Read("ScreenShots/1.png"), first);
  EXPECT_TRUE(platform::DecodeImage(Device::Current().data.Read("ScreenShots/2.png").value_or("")));
}

TEST_F(StackwellTest, SurvivesRandomPlay) {
  options.settings.screen = {270, 480};  // The space key takes screenshots.
  options.hasTouchScreen = true;
  PlayAtRandom(1500, 1, [this] { Play(); });
}

}  // namespace
}  // namespace dozen::Stackwell
