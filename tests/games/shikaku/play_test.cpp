// The game panel: painting, the win and the tips.
#include "engine/assets.h"
#include "engine/graphics/panel.h"
#include "engine/scenes.h"
#include "tests/games/shikaku/shikaku_test.h"

namespace dozen::shikaku {
namespace {

class ShikakuPlay : public ShikakuTest {
 protected:
  /// Two rows of three: a 3 in the lower left corner, and a bar's icon above it.
  void OpenSmallLevel() {
    const Level level{3,
                      2,
                      {{{0, 0}, 3, {{0, 0}, {1, 0}, {2, 0}}},
                       {{0, 1}, ParseIcon("000/111/000"), {{0, 1}, {1, 1}, {2, 1}}}}};
    Start();
    // Replaces the whole file with this one level, so level 1 is the one to open. It has to happen
    // before OpenLevel reads the file.
    Assets::Override("shikaku/2", WriteLevel(level));
    OpenLevel(2, 1);
  }

  // The star sits on the clue's own cell, so pass the clue's cell and not just any cell of its
  // region.
  bool IsLit(Cell clue) { return Face(clue).Child("gridstar").IsActive(); }

  /// The tip button works once for each loading of the game scene.
  void UseTipAndReload() {
    // Ends inside level 2 of difficulty 0 with a fresh game scene, ready for the next tip. It
    // spends a tip, so one must remain.
    Go({"btnTip", "btnYes"});
    EXPECT_FALSE(driver->CanTap("btnTip"));
    Go({"btnMenu"});
    ChooseLevel(0, 2);
  }

  // Foreground() takes hours, and dividing by 3600.0 keeps the fraction: 200 seconds is about
  // 0.056 hours, where whole-number division would give 0. The half second after it also counts as
  // time passed.
  void LetTimePass(int seconds) {
    driver->Background();
    driver->Foreground(seconds / 3600.0);
    driver->Wait(0.5);
  }
};

TEST_F(ShikakuPlay, StarsFollowTheRegionsAndTheWinNeedsAFullBoard) {
  OpenSmallLevel();
  // Two cells already satisfy the bar, since its length is free. Both stars are lit with five of
  // six cells painted, and the blank (2,1) alone holds back the win.
  Stroke({{0, 1}, {1, 1}});
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_TRUE(IsLit({0, 0}) && IsLit({0, 1}));
  EXPECT_FALSE(Data().isWin);

  // Colour 1 takes (1,1) from the bar. The number clue now has four cells instead of three and the
  // bar is down to one, so both stars go out.
  Stroke({{1, 0}, {1, 1}});
  EXPECT_EQ(Face({1, 1}).Get<Panel>().color, colors[1]);
  EXPECT_FALSE(IsLit({0, 0}) || IsLit({0, 1}));

  // The stroke wins back (1,1) and fills (2,1), which completes the board. Its last step to (2,0)
  // would spoil the finished region if painting went on after the win.
  Stroke({{0, 1}, {1, 1}, {2, 1}, {2, 0}});
  EXPECT_TRUE(driver->Sees("WinPanel"));
  EXPECT_EQ(Data().grid->ColorAt({2, 0}), 1) << "the win ends the stroke";
}

TEST_F(ShikakuPlay, RetryWipesTheBoard) {
  OpenSmallLevel();
  Stroke({{0, 0}, {1, 0}});
  Go({"btnRetryB"});
  EXPECT_EQ(Data().grid->ColorAt({1, 0}), Grid::kBlank);
  SolveLevel();
  Go({"btnRetry"});
  EXPECT_EQ(driver->TextOf("lb_level"), "Level 1");
  EXPECT_FALSE(Data().grid->IsFull() || driver->Sees("WinPanel"));
}

TEST_F(ShikakuPlay, AWinIsKeptAndColoursItsButton) {
  // Keys count levels from 0 and buttons from 1, so this is level5. Its unreadable value must
  // count as not won, leaving the button grey and the score at 1.
  options.preferences = {{"shikaku_0_4", "damaged"}};
  Start();
  OpenLevel(0, 2);
  SolveLevel();
  Go({"bg/btnBack"});
  // The first round reads the state left by the win, the second what was stored and loaded again.
  for (const bool restarted : {false, true}) {
    if (restarted) {
      Restart();
      Go({"BtnFill", "btneasy"});
    }
    EXPECT_EQ(driver->Find("level2")->Get<Panel>().color, (Color{0, 0.85333335f, 1, 1}));
    EXPECT_EQ(driver->Find("level5")->Get<Panel>().color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Data().bestScore, 1);
  }
  EXPECT_TRUE(TakeLogged("shikaku_0_4"));
}

TEST_F(ShikakuPlay, HastyTapsOnTheWinPanelSkipNoLevelAndLeaveNoPanelBehind) {
  Start();
  OpenLevel(0, 1);
  PaintSolution();
  // Shorter than the wait in SolveLevel(), so the tap on the back button comes early and must have
  // no effect: btnConti is still there afterwards.
  driver->Wait(0.6);
  Go({"bg/btnBack"});
  ASSERT_TRUE(driver->CanTap("btnConti"));
  // Two taps with no wait between them must move on by one level, not two.
  driver->Tap("btnConti");
  Go({"btnConti"});
  EXPECT_EQ(driver->TextOf("lb_level"), "Level 2");
}

TEST_F(ShikakuPlay, ATipMarksAnUnfinishedRegionAndCostsOne) {
  OpenSmallLevel();
  // Finishing the first region leaves the bar as the one a tip can go to.
  Stroke({{0, 0}, {1, 0}, {2, 0}});
  Go({"btnTip"});
  Stroke({{0, 1}, {1, 1}});
  EXPECT_EQ(Data().grid->ColorAt({1, 1}), Grid::kBlank) << "the dialog locks the board";
  Go({"btnNo", "btnTip"});
  // The quick second tap on btnYes must not pay twice. A fresh game has three tips, and declining
  // with btnNo was free, so the badge shows 2.
  driver->Tap("btnYes");
  Go({"btnYes"});
  EXPECT_EQ(driver->TextOf("btnTip/Badge"), "2");

  std::vector<Vec2> spots;
  for (const Node* spot : FindNode("gridContainer/tip")->Children()) spots.push_back(Driver::PixelOf(*spot));
  // The marks cover the bar's cells except (0,1), which holds the clue itself.
  EXPECT_THAT(spots, testing::ElementsAre(Driver::PixelOf(Face({1, 1})), Driver::PixelOf(Face({2, 1}))));
}

TEST_F(ShikakuPlay, ATipThatAKillCutShortIsShownAgainWhenTheLevelOpens) {
  for (const double killedAfter : {0.0, 0.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "killed after " << killedAfter << " s");
    UseANewDataFolder();
    OpenSmallLevel();
    Go({"btnTip"});
    // A bare Tap, without the wait that Go() adds, lets the first round kill the game right after
    // the tap. The payment and the tip must therefore be stored at once.
    driver->Tap("btnYes");
    const std::size_t spots = FindNode("gridContainer/tip")->Children().size();
    ASSERT_GT(spots, 0u);
    driver->Wait(killedAfter);
    RestartAfterAKill();
    OpenSmallLevel();
    EXPECT_EQ(driver->TextOf("btnTip/Badge"), "2");
    EXPECT_EQ(FindNode("gridContainer/tip")->Children().size(), spots);
    EXPECT_FALSE(driver->CanTap("btnTip")) << "this visit has had its tip";
  }
  Go({"btnMenu"});  // Leaving the level in order ends its visit.
  ChooseLevel(2, 1);
  EXPECT_TRUE(FindNode("gridContainer/tip")->Children().empty());
  EXPECT_TRUE(driver->CanTap("btnTip"));
}

TEST_F(ShikakuPlay, ARestoredTipShowsTheRegionPaidForThoughOtherLevelsWereVisitedFirst) {
  const auto spots = [] {
    std::vector<Vec2> pixels;
    for (const Node* spot : FindNode("gridContainer/tip")->Children())
      pixels.push_back(Driver::PixelOf(*spot));
    return pixels;
  };
  for (const bool visitsAnother : {false, true}) {
    SCOPED_TRACE(visitsAnother ? "another level visited first" : "the level opened again at once");
    UseANewDataFolder();
    OpenSmallLevel();
    // This painting steers the tip to the bar. On a blank board the first region would be wrong
    // too and would come first, so a tip chosen anew after the kill would mark other cells.
    Stroke({{0, 0}, {1, 0}, {2, 0}});
    Go({"btnTip"});
    driver->Tap("btnYes");
    driver->Wait(0.5);
    const std::vector<Vec2> paidFor = spots();
    ASSERT_THAT(paidFor, testing::ElementsAre(Driver::PixelOf(Face({1, 1})), Driver::PixelOf(Face({2, 1}))));

    RestartAfterAKill();
    // The stored tip belongs to its level: ending a visit to another level must not wipe it.
    if (visitsAnother) {
      OpenLevel(0, 2);
      Go({"btnMenu"});  // That level's visit ends, and this one's alone.
    }
    OpenSmallLevel();
    EXPECT_EQ(Data().grid->ColorAt({1, 0}), Grid::kBlank) << "the painting before the tip is gone";
    EXPECT_EQ(spots(), paidFor) << "not the region that the blank board would be given";
    EXPECT_EQ(driver->TextOf("btnTip/Badge"), "2");
  }
}

TEST_F(ShikakuPlay, AStrokeStopsUnderTheTipPanelAndWithALostFocus) {
  Start();
  OpenLevel(0, 3);
  // Picks the longest stroke of the level. It takes at least three cells: one to press, one to
  // reach before the interruption and one that must stay blank after it.
  std::vector<Cell> cells;
  for (const Region& region : CurrentLevel().levelInfo) {
    if (StrokeThrough(region).size() > cells.size()) cells = StrokeThrough(region);
  }
  ASSERT_GE(cells.size(), 3u);
  // In the first case a second finger, pointer 1, opens the tip panel while the first finger is
  // still down. In the second the window loses its focus.
  const std::function<void()> interruptions[] = {[&] {
                                                   driver->Down(driver->CentreOf("btnTip"), 1);
                                                   driver->Up(1);
                                                   driver->Wait(1);
                                                 },
                                                 [&] { driver->SetFocus(false); }};
  for (const auto& interrupt : interruptions) {
    SCOPED_TRACE(&interrupt - interruptions);
    driver->Down(Driver::PixelOf(Face(cells[0])));
    driver->Move(Driver::PixelOf(Face(cells[1])));
    interrupt();
    for (std::size_t i = 2; i < cells.size(); ++i) driver->Move(Driver::PixelOf(Face(cells[i])));
    driver->Up();
    // Gives the focus back for the second case; the panel of the first is closed on the next line,
    // so that btnRetryB can clear the board for the next round.
    driver->SetFocus(true);
    if (driver->Sees("btnNo")) Go({"btnNo"});
    EXPECT_EQ(Data().grid->ColorAt(cells.back()), 0);
    EXPECT_NE(Data().grid->ColorAt(cells[1]), 0);
    Go({"btnRetryB"});
  }
}

TEST_F(ShikakuPlay, EachLevelAndEachRetryMayHaveATipWhileTipsRemain) {
  Start();
  OpenLevel(0, 1);
  Go({"btnTip", "btnYes"});
  EXPECT_FALSE(driver->CanTap("btnTip")) << "one tip a visit";
  Go({"btnRetryB"});
  ASSERT_TRUE(driver->CanTap("btnTip")) << "a retry";
  // The second of three tips, bought on the retry; the next level takes the third, which brings
  // the badge to 0.
  Go({"btnTip", "btnYes"});
  SolveLevel();
  Go({"btnConti"});
  EXPECT_EQ(driver->TextOf("lb_level"), "Level 2");
  ASSERT_TRUE(driver->CanTap("btnTip")) << "the next level";
  Go({"btnTip", "btnYes"});
  EXPECT_EQ(driver->TextOf("btnTip/Badge"), "0");
  Go({"btnLevel", "level3"});
  EXPECT_EQ(driver->TextOf("lb_level"), "Level 3");
  EXPECT_TRUE(driver->CanTap("btnTip")) << "with none left it still tells when the next comes";
}

TEST_F(ShikakuPlay, OneTipComesBackFiveMinutesAfterTheFirstUse) {
  Start();
  OpenLevel(0, 2);
  UseTipAndReload();
  const std::string stamp = Prefs().GetString("tipStart");
  // The stamp counts seconds: 63,901,126,800 is 739,596 whole days and 32,400 seconds, which is
  // the 09:00 of the message. The tolerance leaves room for the taps before the stamp.
  EXPECT_NEAR(std::stoll(stamp), 63'901'126'800, 20) << "2026-01-31 09:00, less fifty days";
  LetTimePass(200);
  // Spending two more tips must not move the stamp, as the five minutes run from the first use.
  UseTipAndReload();
  UseTipAndReload();
  EXPECT_EQ(Prefs().GetString("tipStart"), stamp);

  Go({"btnTip"});
  EXPECT_FALSE(driver->CanTap("btnYes"));
  const std::string countdown = driver->TextOf("lb_notip");
  // The regex follows from the waits: 6.8 s after the first tip, 200.5 s passed, 17 s for two more
  // rounds and 1.7 s for this tap make 226 of 300, leaving about 74. Changing a wait in Go() or
  // UseTipAndReload() shifts this.
  EXPECT_THAT(countdown, testing::MatchesRegex("Your next tip comes in\n7[0-9] seconds"));
  // Waits for all but one of the seconds shown, which also checks the singular "second".
  LetTimePass(std::stoi(countdown.substr(countdown.find('\n') + 1)) - 1);
  EXPECT_EQ(driver->TextOf("lb_notip"), "Your next tip comes in\n1 second");
  LetTimePass(1);
  EXPECT_EQ(Prefs().GetInt("tipRemain"), 1);
  // A stamp of 0 means that no countdown is running. Using the returned tip starts a new one, at
  // least 300 seconds after the first.
  EXPECT_EQ(Prefs().GetString("tipStart"), "0");
  Go({"btnYes"});
  EXPECT_GE(std::stoll(Prefs().GetString("tipStart")), std::stoll(stamp) + 300);
}

TEST_F(ShikakuPlay, AStampThatIsNoNumberReadsAsNone) {
  // The text starts with digits that lie beyond the present clock. Read by its leading number it
  // would keep the player waiting; refused as a whole, it lets the tip be used at once.
  options.preferences = {{"tipRemain", 0}, {"tipStart", "99999999999 soon"}};
  Start();
  OpenLevel(0, 2);
  Go({"btnTip"});
  EXPECT_TRUE(driver->CanTap("btnYes"));
  EXPECT_TRUE(TakeLogged("tipStart"));
}

TEST_F(ShikakuPlay, ALevelThatCannotBeReadCanBeLeft) {
  Start();
  Go({"BtnFill"});
  // First a file whose lines are no levels, then no file at all. Both must end in the same message
  // and log entry.
  for (const std::optional<std::string>& file :
       {std::optional<std::string>("{\n{\n{"), std::optional<std::string>()}) {
    Assets::Override("shikaku/3", file);
    ChooseLevel(3, 2);
    EXPECT_TRUE(TakeLogged("level 2 of shikaku/3"));
    EXPECT_TRUE(driver->Sees("lb_failed"));
    // Tapping btnTip with no level loaded must do no harm. The other two lead back to the
    // difficulty panel, where ChooseLevel() starts in the next round.
    Go({"btnTip", "btnLevel", "btnDiff"});
  }
}

TEST_F(ShikakuPlay, TheGameSceneAloneStartsItsLevelAndLeadsBackToTheMenu) {
  Start();
  // Skips the menus, so nothing has chosen a level. The scene then plays the first level of
  // difficulty 1, as the key below shows.
  Scenes::Load(kGameScene);
  driver->Wait(1);
  SolveLevel();
  EXPECT_EQ(Prefs().GetInt("shikaku_1_0"), 1);
  PressBack();
  EXPECT_EQ(driver->Scene(), "LevelMenu");
}

}  // namespace
}  // namespace dozen::shikaku
