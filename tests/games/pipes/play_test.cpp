// The game as it is played: the board, the home screen and the wheel.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "app/sheet.h"
#include "engine/assets.h"
#include "engine/camera.h"
#include "games/pipes/play/daily_wheel.h"
#include "games/pipes/play/game_manager.h"
#include "games/pipes/play/game_play_manager.h"
#include "services/hints.h"
#include "tests/fixtures/loopback_server.h"
#include "tests/player/player_test.h"

namespace dozen::Plumber {
namespace {

// Drives the real game through its screens and reads the board from the manager's instance, so the
// helpers that touch pipes need an open level.
class PipesTest : public PlayerTest {
 protected:
  void OpenLevel(const std::string& group, int levelNo) {
    Open({"BtnPlumber", group, fmt::format("{}_{}", group, levelNo)});
  }

  static const Network& Pipes() { return GamePlayManager::instance()->network(); }
  static int Coins() { return Prefs().GetInt("MyCoin"); }

  // The board's children must stand in the same order as the network's cells, because one index
  // serves both.
  void TapCell(int cell) {
    driver->Tap(Driver::PixelOf(*GamePlayManager::instance()->node().Children().at(cell)));
    driver->Wait(0.1);
  }

  /// Returns as the board is solved, before the result opens.
  void SolveLevel() {
    // Each tap goes to the first cell still wrong, which may need several turns. The limit ends
    // the loop if taps have no effect. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    for (int taps = 0; !GamePlayManager::instance()->isGameOver(); ++taps) {
      ASSERT_LT(taps, 200);
      TapCell(Pipes().WrongCells().at(0));
    }
  }

  // The old date has to be among the preferences before Start. The wheel then opens by itself over
  // the home screen, and the half second gives it time to appear.
  void EnterWithASpinDue() {
    options.preferences.emplace_back("LastSpinDate", std::string("0"));
    Start();
    TapAndSettle("BtnPlumber");
    driver->Wait(0.5);
  }
};

class PipesWalk : public PipesTest, public testing::WithParamInterface<const char*> {};

TEST_P(PipesWalk, EveryLevelIsWonByTaps) {
  Start();
  OpenLevel(GetParam(), 1);
  // Read after OpenLevel, since opening the level is what makes its group the current one.
  const LevelGroup& group = GameManager::Get().currentLevelGroup();
  for (const int levelNo : LevelsToWalk(group.TotalLevel)) {
    if (GameManager::Get().CurrentLevelNo() != levelNo) {  // The walk skips levels.
      GameManager::SetCurrentLevelNo(levelNo);
      TapAndSettle("Restart");
    }
    ASSERT_EQ(driver->TextOf("Header/Title"), std::to_string(levelNo));
    SolveLevel();
    // Holds even after skipped levels, so the stored figure is the highest level completed and not
    // a tally of wins.
    ASSERT_EQ(CompletedLevel(group), levelNo);
    // SolveLevel returns before the result opens, and Next can be tapped only once it has.
    driver->Wait(2.3);
    TapAndSettle("Next");
  }
  EXPECT_EQ(driver->TextOf("LevelDetailPopup/View/Content/Completed"), "50 / 50");
}

INSTANTIATE_TEST_SUITE_P(Groups, PipesWalk, testing::Values("Easy", "Medium", "Hard", "Expert"));

TEST_F(PipesTest, ALevelIsRecordedAsItIsSolvedAndNoOtherWithIt) {
  Start();
  OpenLevel("Easy", 1);
  EXPECT_THAT(driver->TextOf("Message"), testing::HasSubstr("Tap a pipe"));
  SolveLevel();
  // Restarting before the result opens shows that the win was stored at the moment of solving, not
  // by the result screen or its Next button.
  Restart();
  OpenLevel("Easy", 2);
  SolveLevel();
  while (!driver->CanTap("Next")) driver->Wait(Driver::kFrameSeconds);
  TapAndSettle("Next");
  // Next has opened level 3 by now, yet the count stays at 2: opening a level does not complete
  // it.
  EXPECT_EQ(Prefs().GetInt("Completed_EASY"), 2);

  Open({"Header/Back", "Content/Home", "Records"});
  EXPECT_THAT(driver->TextOf("Record1/Average"), testing::MatchesRegex("00 : 0[1-9]"));
}

TEST_F(PipesTest, TheSolvingTimeLeavesOutTheMenuAndTheHostsSheets) {
  Start();
  OpenLevel("Easy", 1);
  driver->Wait(1);
  TapAndSettle("Header/Back");
  ASSERT_TRUE(driver->Sees("Skip"));
  // The 60 s in the menu and the 30 s under the notice would each push the average far above the
  // limit of 5 if they were counted.
  driver->Wait(60);
  driver->Press(Key::Back);
  driver->Wait(1);
  ASSERT_FALSE(driver->Sees("Skip"));
  ShowNotice("", "");  // As the desktop host shows the coin-shortage tip.
  driver->Wait(30);
  driver->Tap("Sheet/Content/Confirm");
  SolveLevel();
  EXPECT_LT(Prefs().GetFloat("AverageTime_EASY"), 5) << "a solve of a few seconds";
}

TEST_F(PipesTest, AChineseLessonNeverEndsWithOneCharacterOnARowOfItsOwn) {
  options.settings.language = platform::Language::Chinese;
  Start();
  OpenLevel("Medium", 1);
  ASSERT_THAT(driver->TextOf("Message"), testing::EndsWith("颜料。"));
  // The frame has to be painted before the capture, as the test measures the letters in the
  // picture itself.
  driver->Paint();
  const platform::Bitmap shot = Screen::Capture();
  const std::vector<SeenObject> seen = driver->Tree();
  const Rect box = std::ranges::find_if(seen, [](const SeenObject& object) {
                     return object.path.ends_with("Messages/Message");
                   })->rect;
  // The rows of light letters, top to bottom, each as the box around its ink.
  std::vector<Rect> rows;
  bool inRow = false;
  for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y) {
    // The box starts inside out, with min at the far corner, so the first light pixel sets both
    // corners. If no pixel is light, min.x stays above max.x, which marks an empty line.
    Rect ink{box.max, box.min};
    for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x) {
      if (shot.pixels[y * shot.width + x].g > 150) {
        ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x, y))};
      }
    }
    if (ink.min.x > ink.max.x) {
      inRow = false;
      continue;
    }
    // A row begins at the first line with ink after a gap; further lines only widen its box until
    // the next empty line.
    if (!inRow) rows.push_back(ink);
    rows.back() = {glm::min(rows.back().min, ink.min), glm::max(rows.back().max, ink.max)};
    inRow = true;
  }
  ASSERT_EQ(rows.size(), 2u);
  // A character is about as wide as its row is high: "料。" alone is less than two of them, "颜料。" more.
  EXPECT_GT(rows[1].Size().x, 2 * rows[0].Size().y) << "the last row holds more than one character";
}

TEST_F(PipesTest, EveryLevelButtonShowsItsNumberAndOnlyOpenOnesTakeATap) {
  options.preferences.emplace_back("Completed_EASY", 3);
  Start();
  Open({"BtnPlumber", "Easy"});
  // With three levels completed, 4 is the last open one and 5 the first locked one; 1 and 12 lie
  // well to either side.
  for (const int levelNo : {1, 4, 5, 12}) {
    const std::string button = fmt::format("Easy_{}", levelNo);
    EXPECT_EQ(driver->TextOf(button + "/Text"), std::to_string(levelNo));
    EXPECT_EQ(driver->Sees(button + "/Lock"), levelNo > 4) << levelNo;
  }
  EXPECT_TRUE(driver->CanTap("Easy_4"));
  EXPECT_FALSE(driver->CanTap("Easy_5"));
}

TEST_F(PipesTest, UndoTurnsBackAndAHintedCellStaysPut) {
  options.preferences = {{"Completed_EASY", 20}, {"prompt", 1}, {"MyCoin", 400}};
  Start();
  OpenLevel("Easy", 20);
  // A copy, because the network's own list shrinks as hints fix cells, and the later checks need
  // the cells that were wrong at the start.
  const std::vector<int> wrong = Pipes().WrongCells();
  const int before = Pipes().Cells()[wrong[0]].RotationValue;
  TapCell(wrong[0]);
  TapAndSettle("Undo");
  EXPECT_EQ(Pipes().Cells()[wrong[0]].RotationValue, before);

  // The first hint uses up the free one, the second costs 388 of the 400 coins, and the third
  // cannot be paid with the 12 left, so the host is asked to show its tip.
  Open({"Hint", "Hint", "Hint"});
  EXPECT_EQ(Hints::Count(), 0);
  EXPECT_EQ(Coins(), 12);
  EXPECT_EQ(driver->host.calls.back().method, "ShowTips");
  // Tapping a hinted cell must do nothing. If it turned the pipe, the cell would be wrong again
  // and fewer than 2 * 4 = 8 would be gone from the list.
  for (const int cell : wrong) {
    if (Pipes().Cells()[cell].IsHint) TapCell(cell);
  }
  EXPECT_EQ(Pipes().WrongCells().size(), wrong.size() - 8);
}

TEST_F(PipesTest, AKillAtAnyMomentAfterAHintFindsItsPriceAndItsCellsTogether) {
  const auto hintedCells = [] {
    return std::ranges::count_if(Pipes().Cells(), [](const Cell& cell) { return cell.IsHint; });
  };
  for (const double killedAfter : {0.0, 0.05, 0.3, 2.0}) {
    SCOPED_TRACE(testing::Message() << "killed after " << killedAfter << " s");
    // Without a new folder, the hint spent and the cells fixed in one round would still be there
    // in the next.
    UseANewDataFolder();
    options.preferences = {{"Completed_EASY", 20}, {"prompt", 1}, {"MyCoin", 400}};
    Start();
    OpenLevel("Easy", 20);
    driver->Tap("Hint");
    driver->Wait(killedAfter);
    const std::vector<int> fixed = Pipes().WrongCells();
    RestartAfterAKill();
    OpenLevel("Easy", 20);
    // The free hint pays, so the count tells whether the price was stored while the coins stay at
    // 400. Either the price and all four cells survive the kill, or neither does.
    const bool charged = Hints::Count() == 0;
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(hintedCells(), charged ? 4 : 0);
    // Only a kill straight after the tap, with no time passed, may lose the hint.
    EXPECT_TRUE(charged || killedAfter == 0) << "the hint took effect";
    if (charged) {
      EXPECT_EQ(Pipes().WrongCells(), fixed);
    }
  }
}

TEST_F(PipesTest, HintedCellsStayFixedUntilTheLevelIsCompleted) {
  options.preferences = {{"Completed_EASY", 19}, {"prompt", 1}};
  Start();
  OpenLevel("Easy", 20);
  TapAndSettle("Hint");
  // A restart scrambles nothing that was paid for: the four hinted cells stay fixed. Completing
  // the level ends that, so the restart after the win finds none.
  TapAndSettle("Restart");
  EXPECT_EQ(std::ranges::count_if(Pipes().Cells(), [](const Cell& cell) { return cell.IsHint; }), 4);
  SolveLevel();
  TapAndSettle("Restart");
  EXPECT_TRUE(std::ranges::none_of(Pipes().Cells(), [](const Cell& cell) { return cell.IsHint; }));
}

TEST_F(PipesTest, SkippingCostsCoinsOnlyForALevelNeverCompleted) {
  options.preferences = {{"Completed_EASY", 1}, {"MyCoin", 600}};
  Start();
  OpenLevel("Easy", 1);
  // Level 1 is completed, so skipping it is free. Level 2 is not and costs 500, leaving 100. That
  // is too little for level 3, so the last try changes nothing.
  for (const auto& [levelAfter, coins] : {std::pair{2, 600}, {3, 100}, {3, 100}}) {
    Open({"Header/Back", "Skip"});
    EXPECT_EQ(GameManager::Get().CurrentLevelNo(), levelAfter);
    EXPECT_EQ(Coins(), coins);
  }
  // The count rose from 1 to 2, so a paid skip marks the level as completed.
  EXPECT_EQ(Prefs().GetInt("Completed_EASY"), 2);
}

TEST_F(PipesTest, TheMenuDoesNotOpenBetweenTwoLevelsWhereItWouldHideThePrice) {
  options.preferences = {{"Completed_EASY", 1}};
  Start();
  OpenLevel("Easy", 1);
  TapAndSettle("Header/Back");
  driver->Tap("Skip");
  // 0.4 s falls within the change of levels, when Back must not open the menu. After things settle
  // it does, and shows the price of level 2, which was never completed.
  driver->Wait(0.4);
  TapAndSettle("Header/Back");
  ASSERT_FALSE(driver->Sees("Skip"));
  TapAndSettle("Header/Back");
  EXPECT_TRUE(driver->Sees("Skip/Price"));
}

TEST_F(PipesTest, TheBackKeyClosesTheWheelBeforeTheListBehindIt) {
  options.preferences.emplace_back("LastSpinDate", std::string("0"));
  Start();
  driver->Tap("BtnPlumber");
  // Easy is tapped before the due wheel comes up, which puts the wheel on top of the level list.
  driver->Wait(0.6);
  TapAndSettle("Easy");
  ASSERT_TRUE(driver->CanTap("Spin"));
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("Easy_1"));
}

TEST_F(PipesTest, AMissingOrMalformedLevelIsLoggedAndCanBeLeft) {
  options.preferences = {{"prompt", 1}};
  // The empty optional stands for a level with no file; the other text is valid JSON but names a
  // cell form that does not exist.
  for (const auto& [text, line] :
       {std::pair<std::optional<std::string>, const char*>{{}, "Level Not Found at : Easy/1"},
        {R"({"row": 1, "column": 1, "cellList": [{"CellIndex": 99}]})", "cannot be played"}}) {
    Start();
    Assets::Override("Easy/1", text);
    OpenLevel("Easy", 1);
    EXPECT_TRUE(TakeLogged(line));
    // The hint is tapped on a board that could not be built and must not be spent, and the way
    // back to the hub must still work.
    Open({"Hint", "Header/Back", "Content/Menu", "Close", "Header/Back"});
    EXPECT_EQ(driver->Game(), "hub");
    EXPECT_EQ(Hints::Count(), 1);
  }
}

TEST_F(PipesTest, TheWheelStopsOnWhatItPaysAndThenWaitsADay) {
  EnterWithASpinDue();
  driver->Tap("Spin");
  // Four seconds in, the wheel is still turning and the shown total must not give the prize away.
  driver->Wait(4);
  EXPECT_EQ(driver->TextOf("Right/Text"), "0");
  driver->Wait(5.5);
  for (int slot = 0; slot < std::ssize(DailyWheel::rewardAmount); ++slot) {
    const std::string amount = fmt::format("Slot{}/Amount", slot);
    const bool isUnderPointer = glm::distance(driver->CentreOf(amount), driver->CentreOf("Pointer")) < 120;
    // Compared for each slot, so the one at the pointer must show the amount paid and no other
    // slot may show it.
    EXPECT_EQ(isUnderPointer, driver->TextOf(amount) == std::to_string(Coins()));
  }
  EXPECT_EQ(driver->TextOf("Right/Text"), std::to_string(Coins()));

  // The hours add up: 23.9 is just short of a day, and 0.2 more makes 24.1.
  for (const auto& [hours, canSpin] : {std::pair{23.9, false}, {0.2, true}}) {
    TapAndSettle("Close");
    driver->Background();
    driver->Foreground(hours);
    TapAndSettle("Footer/Wheel");
    EXPECT_EQ(driver->CanTap("Spin"), canSpin);
  }
}

TEST_F(PipesTest, LeavingDuringASpinPaysItOnce) {
  EnterWithASpinDue();
  TapAndSettle("Spin");
  Restart();
  TapAndSettle("BtnPlumber");
  // Longer than the 9.5 s that the test above gives a whole spin, so a second payment would have
  // arrived by now.
  driver->Wait(12);
  EXPECT_THAT(DailyWheel::rewardAmount, testing::Contains(Coins()));
  EXPECT_FALSE(driver->Sees("Spin"));
}

TEST_F(PipesTest, ADamagedSpinDateStartsTheWaitAndTheBackKeyQuitsOnlyFromTheBareScreen) {
  options.preferences.emplace_back("LastSpinDate", std::string("soon"));
  Start();
  Open({"BtnPlumber", "Easy"});
  EXPECT_TRUE(TakeLogged("LastSpinDate"));
  EXPECT_FALSE(GameManager::CanSpin());
  // The first Back only closes the open level list; the second finds nothing left to close and
  // quits.
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_FALSE(driver->HasQuit());
  driver->Press(Key::Back);
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(PipesTest, AReplayKeepsTheCountAndWeighsItsTimeByTheLevelsCompleted) {
  options.preferences = {{"Completed_EASY", 12}, {"AverageTime_EASY", 24.f}};
  Start();
  TapAndSettle("BtnPlumber");
  const LevelGroup& easy = GameManager::Get().levelGroups.at(0);
  // Level 5 was already among the 12, so the old average weighs 11: (24 * 11 + 36) / 12 = 25.
  SetLevelCompleted(easy, 5, 36);
  EXPECT_EQ(CompletedLevel(easy), 12);
  EXPECT_EQ(AverageCompletedTimeString(easy), "00 : 25");
  SetLevelCompleted(easy, 13, 486.5f);  // (25 × 12 + 486.5) / 13 = 60.5
  EXPECT_EQ(CompletedLevel(easy), 13);
  // The 60.5 s are cut to whole seconds, not rounded up.
  EXPECT_EQ(AverageCompletedTimeString(easy), "01 : 00");
}

TEST_F(PipesTest, StarsRaiseTheRank) {
  Start();
  GameManager::AddStar(4);
  TapAndSettle("BtnPlumber");
  EXPECT_EQ(driver->TextOf("Rank"), "2");
  EXPECT_FLOAT_EQ(GameManager::StarLevelProgress(), 1 / 9.f);
}

TEST_F(PipesTest, TheAnalyticsTextIsFetchedFromItsServer) {
  // Any other path gets an empty body, so the key can appear only if the game asks for the right
  // one.
  fixtures::LoopbackServer server([](const auto& request) -> fixtures::LoopbackServer::Response {
    return {.body = request.path == "/games/flumex_analytic.txt" ? R"({"ba": "banner"})" : ""};
  });
  options.settings.pipesAnalyticsUrl = server.Url();
  Start();
  TapAndSettle("BtnPlumber");
  // The answer arrives in real time while the game's clock moves only through Wait, so each turn
  // does both. The limit gives the server at least 2000 * 5 ms = 10 s.
  for (int waits = 0; waits < 2000 && !Prefs().HasKey("ba"); ++waits) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    driver->Wait(Driver::kFrameSeconds);
  }
  EXPECT_EQ(Prefs().GetString("ba"), "banner");
}

TEST_F(PipesTest, SurvivesRandomPlay) {
  options.preferences = {{"MyCoin", 4000}};
  PlayAtRandom(1500, 1, [this] { OpenLevel("Easy", 1); });
}

}  // namespace
}  // namespace dozen::Plumber
