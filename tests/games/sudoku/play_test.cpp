// The board and the dialogs over it.
#include <algorithm>

#include "app/sheet.h"
#include "services/config.h"
#include "tests/games/sudoku/sudoku_test.h"

namespace dozen::Sudoku {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;

// Lets a test choose the givens of a 4x4 level, and adds helpers that read the board and the
// clock.
class SudokuPlay : public SudokuTest {
 protected:
  /// Plays a 4x4 board with these givens, as level 2.
  void OpenFixture(std::string_view topic) {
    // Level 2 is open once level 1 is solved, and it is free of the tutorial that level 1 starts
    // with. The text below holds both levels, because ids must begin at 1.
    GiveSolved(kFour, 1);
    Start();
    Assets::Override("Json/sudoku_four",
                     fmt::format(R"([{{"id":1,"topic":"{0}"}},{{"id":2,"topic":"{0}"}}])", topic));
    OpenLevel(kFour, 2);
  }

  void Tap(std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) driver->Tap(path);
  }

  int CountSeen(std::string_view name) const {
    return std::ranges::count_if(Board().Cells(),
                                 [&](const GridItem* cell) { return cell->node().Child(name).IsActive(); });
  }

  std::string Clock() const { return driver->TextOf("ShowTimerText"); }
};

TEST_F(SudokuPlay, DigitsToggleAndSeveralBecomePencilMarks) {
  OpenFixture("0001000000000000");
  Tap({"Number2", "R1C1", "Number1"});  // Nothing is selected; then a given is in the way.
  EXPECT_EQ(Board().Cells()[0]->valueText->text, "");
  EXPECT_FALSE(driver->Sees("Number1/SelectedImage"));

  Tap({"Number3", "Number4"});
  EXPECT_TRUE(driver->Sees("R1C1/NumberBox_Four/Mark3") && driver->Sees("R1C1/NumberBox_Four/Mark4"));
  EXPECT_FALSE(driver->Sees("R1C1/NumberBox_Four/Mark2") || driver->Sees("R1C1/ValueText"));

  Board().uIMng->PushPanel(UIPanelType::Sudoku_Four_Game);  // It is on top, and must not start over.
  Tap({"R1C4", "Number2"});
  EXPECT_EQ(driver->TextOf("R1C4/ValueText"), "1");
  EXPECT_EQ(CountSeen("SelectedImage"), 0);
  // These are the mates of R1C4: three in its row, three in its column, and R2C3, the one box cell
  // not yet counted.
  EXPECT_EQ(CountSeen("IdentificationImage"), 7);
  EXPECT_FALSE(driver->Sees("Number3/SelectedImage"));

  // 4 was marked already, so this takes it out, and the 3 left alone becomes the value.
  Tap({"R1C1", "Number4"});
  EXPECT_EQ(driver->TextOf("R1C1/ValueText"), "3");
  EXPECT_TRUE(driver->Sees("R1C1/SelectedImage") && driver->Sees("Number3/SelectedImage"));
  EXPECT_FALSE(driver->Sees("Number4/SelectedImage"));
  EXPECT_FALSE(driver->CanTap("Prompt_btn"));
}

TEST_F(SudokuPlay, AFullBoardIsSolvedOnlyWithoutRepeatsAndOnlyABetterTimeIsKept) {
  const std::string key = "Sudoku_FourBestClearanceTime2";
  options.preferences.emplace_back(key, "0,1,23");
  OpenFixture("0034341200434321");
  driver->Wait(84);
  // At the end R3C1 holds 1 and 2 as marks, so no cell is empty and yet the board is not solved.
  // The next Number1 takes out the 1 and leaves 2, which completes it.
  Tap({"R1C1", "Number1", "R1C2", "Number2", "R3C1", "Number1", "R3C2", "Number1", "R3C1", "Number2"});
  EXPECT_FALSE(driver->Sees("BOX"));
  TapAndSettle("Number1");
  EXPECT_THAT(driver->TextOf("BOX/TimerText"), testing::MatchesRegex("Time: 00:01:2[3-5]"));
  EXPECT_EQ(Prefs().GetString(key), "0,1,23");

  driver->Tap("BOX/Replay_btn");
  driver->Wait(7.5);
  Tap({"R1C1", "Number2", "R1C2", "Number1", "R3C1", "Number1", "R3C2", "Number2"});  // The other solution.
  // Both fillings win, since a win is judged by repeats and not against one stored answer. 7.5
  // seconds are kept as 7.
  EXPECT_EQ(Prefs().GetString(key), "0,0,7");
  PressBack();
  EXPECT_EQ(driver->TextOf("Level2/BestClearanceTimeText"), "00:00:07");
}

TEST_F(SudokuPlay, TheHintComesOnceForEachVisitAndCanWin) {
  GiveSolved(kSix, 5);
  Start();
  OpenLevel(kSix, 3);
  // Leaves one blank, which the hint then fills, and that wins the level.
  FillBoard(1);
  TapAndSettle("Prompt_btn");
  EXPECT_EQ(std::ranges::count(Board().Cells(), kHintInk,
                               [](const GridItem* cell) { return cell->valueText->color; }),
            1);
  // Winning level 3 must not pull the progress back from 5.
  EXPECT_EQ(Prefs().GetInt(ProgressKey(kSix)), 5);

  TapAndSettle("BOX/NextLevel_btn");
  // Going on to the next level keeps the hint spent, while leaving for the list and coming back
  // restores it.
  EXPECT_FALSE(driver->CanTap("Prompt_btn"));
  Open({"Pause_btn", "GoLevelSelection_btn", "Level3"});
  EXPECT_TRUE(driver->CanTap("Prompt_btn"));
}

TEST_F(SudokuPlay, TheClockStandsUnderADialogAndReplayStartsAfresh) {
  OpenFixture("0001000000000000");
  Tap({"R1C1", "Number2"});
  driver->Wait(2.4);
  for (const char* opener : {"Pause_btn", "GoHelp_btn"}) {
    // The texts are padded with zeros, so comparing them as strings also orders them by time:
    // 00:00:02 comes before 00:00:07.
    const std::string before = Clock();
    driver->Tap(opener);
    driver->Wait(5);
    EXPECT_EQ(Clock(), before);
    EXPECT_FALSE(driver->CanTap("R1C1"));
    PressBack();
    EXPECT_GT(Clock(), before);
    EXPECT_TRUE(driver->CanTap("R1C1")) << "one press did more than close the dialog";
  }

  // The host's own sheets, such as the coin-shortage tip, lie over the board as well.
  ShowNotice("", "");
  driver->Wait(1);
  const std::string before = Clock();
  driver->Wait(5);
  EXPECT_EQ(Clock(), before) << "a host sheet";
  driver->Tap("Sheet/Content/Confirm");
  driver->Wait(2);
  EXPECT_GT(Clock(), before) << "a host sheet";

  TapAndSettle("Pause_btn");
  driver->Tap("ButtonBox/Replay_btn");
  driver->Wait(0.5);
  // R1C1 was selected and held 2 before the replay. Now this tap must have no cell to go to; a
  // surviving selection or entry would leave a digit in the cell.
  driver->Tap("Number3");
  EXPECT_EQ(Clock(), "00:00:00");
  EXPECT_EQ(Board().Cells()[0]->valueText->text, "");
}

TEST_F(SudokuPlay, TheTutorialHoldsTheClockAndStartsOverWithTheLevel) {
  Start();
  OpenLevel(kNine, 1);
  EXPECT_FALSE(driver->CanTap("R5C5"));
  // Leaving for the list and replaying must both bring back step 1, while pausing and continuing
  // must keep it. The later Step_btn_01 taps work only if that holds.
  Open({"Step_btn_01", "Pause_btn", "GoLevelSelection_btn", "Level1", "Pause_btn", "Continue_btn",
        "Step_btn_01", "Pause_btn", "Replay_btn", "Step_btn_01"});
  driver->Wait(0.2);
  // The second tap must not take the digit back out, as a repeated digit button does in ordinary
  // play.
  Tap({"Step_btn_02", "Step_btn_02"});
  driver->Wait(3);
  EXPECT_EQ(driver->TextOf("R1C1/ValueText"), "5");
  EXPECT_EQ(Clock(), "00:00:00");
  // The clock runs only after this step: the 3 seconds before it do not count.
  driver->Tap("Step_btn_03");
  driver->Wait(1.5);
  EXPECT_EQ(Clock(), "00:00:01");
}

TEST_F(SudokuPlay, OnEveryScreenTheTutorialsFramesLieOnTheirTargetsAndItsWordsAboveTheBoard) {
  for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 2340}, {1200, 1920}, {1536, 2048}}) {
    options.settings.screen = {width, height};
    for (const BoardSize& size : kBoardSizes) {
      SCOPED_TRACE(fmt::format("{} on {}x{}", size.name, width, height));
      Start();
      OpenLevel(size.type, 1);
      EXPECT_LT(glm::distance(driver->CentreOf("Step_btn_01"), driver->CentreOf("R1C1")), 5);
      // y grows upwards here, so the text's lower edge must lie over the card's upper edge.
      EXPECT_GT(driver->Find("Step_text_01")->ScreenRect().min.y,
                driver->Find("PalaceGridBoxBG/Card")->ScreenRect().max.y);
      Open({"Step_btn_01"});
      driver->Wait(0.2);
      EXPECT_LT(glm::distance(driver->CentreOf("Step_btn_02"),
                              driver->CentreOf(fmt::format("Number{}", size.tutorialDigit))),
                5);
    }
  }
}

TEST_F(SudokuPlay, EveryPauseAndEveryWinAsksForAnAdvertWhoseFailureDoesNoHarm) {
  OpenFixture("0234341221434321");
  Config::SharedConfig().ChannelString = "wifi";  // One that can be without adverts.
  Config::SharedConfig().SetAdStatus(0);
  // Drops the calls made while the level was opened, so that only the pause is judged.
  driver->host.TakeCalls();
  Open({"Pause_btn", "Continue_btn"});
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre());

  Config::SharedConfig().SetAdStatus(Config::kAdsOn);
  // Adverts now fail, yet the dialogs must go on working. R1C1 is the one blank, and 1 there wins.
  driver->host.failing = true;
  Open({"Pause_btn", "Continue_btn", "Pause_btn", "Continue_btn", "R1C1", "Number1", "BOX/GoBack_btn"});
  const RecordedCall pause{"ShowInt", {"SudokuPausePanel"}}, win{"ShowInt", {"SudokuCongratulationPanel"}};
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(pause, pause, win));
  EXPECT_TRUE(driver->CanTap("Level2"));
}

}  // namespace
}  // namespace dozen::Sudoku
