// The main menu, the level lists, the help, and the ways between them.
#include "tests/games/sudoku/sudoku_test.h"

namespace dozen::Sudoku {
namespace {

// Drives the level lists and the help by drags and taps, and judges a page by what its label and
// its first button show.
class SudokuMenus : public SudokuTest {
 protected:
  /// To the right for a positive distance.
  void Swipe(float pixels) {
    // Centred on x = 540: Swipe(130) pulls from 475 to 605. The wait lets the page come to rest.
    driver->Drag({540 - pixels / 2, 900}, {540 + pixels / 2, 900});
    driver->Wait(1);
  }

  void ExpectPage(std::string_view text, int firstLevel) {
    EXPECT_EQ(driver->TextOf("PageText"), text);
    // The label alone could be right while another page is in view, so the page's first level must
    // also stand at its place on the left, within one pixel.
    EXPECT_NEAR(driver->CentreOf(fmt::format("Level{}", firstLevel)).x, 140, 1) << text;
  }
};

TEST_F(SudokuMenus, EachBackKeyGoesOneStepAndNothingOutlivesTheGame) {
  GiveSolved(kSix, 7);
  Start();
  OpenLevel(kSix, 8);
  PressBack();
  TapAndSettle("GoHome_btn");
  EXPECT_EQ(driver->TextOf("ScheduleText_Four"), "00/70");
  EXPECT_EQ(driver->TextOf("ScheduleText_Six"), "07/140");
  // One object each from the list, the board and the pause dialog: leaving a screen must take them
  // away.
  EXPECT_FALSE(driver->Sees("PageText") || driver->Sees("R1C1") || driver->Sees("ButtonBox"));

  TapAndSettle("Nine_btn");
  EXPECT_TRUE(driver->CanTap("Level1"));
  EXPECT_FALSE(driver->CanTap("Level2"));
  PressBack();
  EXPECT_TRUE(driver->CanTap("Nine_btn"));
  EXPECT_THAT(driver->audio.AudibleLoops(), testing::ElementsAre(testing::HasSubstr("drift")));
  PressBack();
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_THAT(driver->audio.AudibleLoops(), testing::ElementsAre(testing::HasSubstr("calm")));
}

TEST_F(SudokuMenus, AListOpensOnTheLastSolvedLevelAndGrowsBothWays) {
  GiveSolved(kSix, 70);
  Start();
  OpenList(kSix);
  // Pages hold 35 levels: level 70 is the last of page 2, which starts at 36, and 140 levels fill
  // 4 pages.
  ExpectPage("02/4", 36);
  Swipe(-60);  // Any pull turns a lone page.
  ExpectPage("03/4", 71);
  EXPECT_TRUE(driver->CanTap("Level71"));
  EXPECT_FALSE(driver->CanTap("Level72"));
  // 90 pixels fall short of a tenth of the page, and the 130 below pass it.
  Swipe(90);
  ExpectPage("03/4", 71);
  Swipe(130);
  ExpectPage("02/4", 36);

  driver->Tap("PreviousPage_btn");
  // Checked straight after the tap, before the page settles: building page 1 ahead of page 2 must
  // not shift what is on screen.
  EXPECT_NEAR(driver->CentreOf("Level36").x, 140, 100) << "the view jumped as the page was built";
  TapAndSettle("PreviousPage_btn");
  ExpectPage("01/4", 1);
  // From page 1 three presses reach the last page, and the fourth must do nothing.
  for (int press = 0; press < 4; ++press) TapAndSettle("NextPage_btn");
  ExpectPage("04/4", 106);
}

TEST_F(SudokuMenus, ATenthOfAPageTurnsItAlsoAtEitherEndOfTheBuiltPages) {
  GiveSolved(kSix, 70);
  Start();
  OpenList(kSix);
  Swipe(-60);
  ExpectPage("03/4", 71);
  Swipe(-120);  // Page 4 is not built yet.
  ExpectPage("04/4", 106);
  Open({"PreviousPage_btn", "PreviousPage_btn"});
  ExpectPage("02/4", 36);
  Swipe(120);  // Nor is page 1.
  ExpectPage("01/4", 1);
  Swipe(-90);
  ExpectPage("01/4", 1);
}

TEST_F(SudokuMenus, TheHelpTurnsItsOwnPagesAndOpensOnTheFirst) {
  GiveSolved(kFour, 40);
  Start();
  OpenLevel(kFour, 41);
  TapAndSettle("GoHelp_btn");
  // Too short a pull to turn the page, or the button of help_01 could not be tapped next.
  Swipe(-40);
  TapAndSettle("help_01/NextPage_btn");
  TapAndSettle("help_02/PreviousPage_btn");
  Swipe(-70);
  EXPECT_TRUE(driver->CanTap("help_02/PreviousPage_btn"));
  Open({"GoBack_btn", "GoHelp_btn"});
  Swipe(400);
  EXPECT_TRUE(driver->CanTap("help_01/NextPage_btn"));

  Open({"GoBack_btn", "Pause_btn", "GoLevelSelection_btn"});
  ExpectPage("02/2", 36);
}

TEST_F(SudokuMenus, DamagedSavesCountAsNoneAndTheRestStays) {
  options.preferences = {{ProgressKey(kFour), 3},
                         {"Sudoku_FourBestClearanceTime2", "0,4"},
                         {"Sudoku_FourBestClearanceTime3", "0,4,37"},
                         {ProgressKey(kSix), "many"},
                         {ProgressKey(kNine), 9999}};
  Start();
  Open({"BtnSudoku", "Nine_btn"});
  // 9999 is more than there are levels, so the list opens on its last page, which starts at 5 * 35
  // + 1 = 176.
  ExpectPage("06/6", 176);
  PressBack();
  EXPECT_EQ(driver->TextOf("ScheduleText_Six"), "00/140");
  EXPECT_TRUE(TakeLogged(ProgressKey(kSix)));

  TapAndSettle("Four_btn");
  EXPECT_EQ(driver->Find("Level2")->Child("BestClearanceTimeText").Get<Text>().text, "");
  EXPECT_EQ(driver->TextOf("Level3/BestClearanceTimeText"), "00:04:37");
  EXPECT_TRUE(TakeLogged("Sudoku_FourBestClearanceTime2"));
  TapAndSettle("Level2");
  FillBoard();
  // With the damaged time counted as none, the first win writes over it.
  EXPECT_EQ(Prefs().GetString("Sudoku_FourBestClearanceTime2"), "0,0,1");
}

TEST_F(SudokuMenus, ASizeWhoseFileFailsHasAnEmptyListAndTheOthersWork) {
  GiveSolved(kSix, 50);
  Start();
  // One file is missing and the other is cut off in mid-JSON. Both overrides are in place before
  // the game is opened.
  Assets::Override("Json/sudoku_four", std::nullopt);
  Assets::Override("Json/sudoku_six", "[{");
  TapAndSettle("BtnSudoku");
  EXPECT_TRUE(TakeLogged("Json/sudoku_four"));
  EXPECT_TRUE(TakeLogged("Json/sudoku_six"));

  for (const char* size : {"Four_btn", "Six_btn"}) {
    Open({size, "NextPage_btn", "PreviousPage_btn"});
    Swipe(-300);
    EXPECT_TRUE(driver->Sees("EmptyNotice"));
    TapAndSettle("GoBack_btn");
  }
  Open({"Nine_btn", "Level1"});
  EXPECT_EQ(driver->TextOf("LevelIdText"), "关卡01");
  // The saved 50 must outlast a failed load, or one bad file would cost the player the progress.
  EXPECT_EQ(Prefs().GetInt(ProgressKey(kSix)), 50);
}

TEST_F(SudokuMenus, WithoutItsScreenTableTheGameReturnsToTheHub) {
  Start();
  Assets::Override(kScreenTable, std::nullopt);
  TapAndSettle("BtnSudoku");
  EXPECT_TRUE(TakeLogged("screen"));
  EXPECT_EQ(driver->Scene(), "Home");
}

}  // namespace
}  // namespace dozen::Sudoku
