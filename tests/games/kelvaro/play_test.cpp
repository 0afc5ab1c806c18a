// A level in play.
#include <gmock/gmock.h>

#include "games/kelvaro/play/prefs_center.h"
#include "tests/games/kelvaro/kelvaro_test.h"

namespace dozen::Kelvaro {
namespace {

using testing::ElementsAre;

TEST_F(KelvaroTest, ATapPushesAndIsIgnoredWhileSquaresSlide) {
  Play(Sketch("a> b^ . . / . . . a*"));
  // The second tap falls while the first push is still sliding. Had it counted, the squares would
  // be on 2 and 3 instead of 1 and 2.
  TouchSquare(0);
  TapSquare(0);
  EXPECT_THAT(CellsSeen(), ElementsAre(1, 2));
  EXPECT_TRUE(Heard("square_move"));
  TapSquare(1);
  EXPECT_TRUE(Heard("square_stuck"));
  // `Heard` removes what it finds, so the sound of the first push is gone and this speaks for the
  // stuck tap alone.
  EXPECT_FALSE(Heard("square_move"));
}

TEST_F(KelvaroTest, TheUndoWorksOnceASecondAndSilencesConflicts) {
  Play(Sketch("a> . . . / b> b< . a*"));
  // The two b squares face each other, so their tap is refused until the end of the test, and only
  // its sound changes.
  TapSquare(1);
  EXPECT_TRUE(Heard("square_stuck"));
  TapSquare(0);
  TapSquare(0);
  // Two pushes have brought the square to 2. Of the two quick taps one counts, so it is on 1 and
  // not back on 0.
  driver->Tap("BtnStepBack");
  TapAndSettle("BtnStepBack");
  EXPECT_EQ(CellsSeen()[0], 1);
  TapSquare(1);
  EXPECT_FALSE(Heard("square_stuck"));

  // The reference follows the live icon, so the same variable shows it dimmed once nothing is left
  // to undo.
  const Image& icon = driver->Find("BtnStepBack/Icon")->Get<Image>();
  EXPECT_EQ(icon.color.a, 1);
  TapAndSettle("BtnStepBack");
  EXPECT_EQ(CellsSeen()[0], 0);
  EXPECT_LT(icon.color.a, 1);
}

TEST_F(KelvaroTest, AnUndoInTheMiddleOfAFadeRestoresColourAndArrow) {
  Play(Sketch("a> b~ . / a> v a*"));
  const Color before = Field().Squares()[0]->SpriteRen->color;
  // One tap moves both a squares, one onto a colour changer and the other onto a direction
  // changer. The undo comes 0.05 seconds later, with both changes under way.
  TouchSquare(0);
  driver->Wait(0.05);
  TapAndSettle("BtnStepBack");
  EXPECT_THAT(CellsSeen(), ElementsAre(0, 3));
  EXPECT_EQ(Field().Squares()[0]->SpriteRen->color, before);
  EXPECT_FLOAT_EQ(Field().Squares()[1]->transDirection->Rotation(), 270);
}

TEST_F(KelvaroTest, ATeleportLocksTheUndoAndIsUndoneBackwards) {
  Play(Sketch("a> . 1 # / 1 . . a*"));
  TapSquare(0);
  // The second tap goes from 1 into the teleport on 2, out at 4 and on to 5.
  TapSquare(0);
  EXPECT_THAT(CellsSeen(), ElementsAre(5));
  EXPECT_TRUE(Heard("teleport"));
  EXPECT_FALSE(driver->CanTap("BtnStepBack"));

  driver->Wait(0.5);
  // The slide, the jump and the push beyond it are one undo step, which leads from 5 straight back
  // to 1.
  TapAndSettle("BtnStepBack");
  EXPECT_THAT(CellsSeen(), ElementsAre(1));
  EXPECT_FALSE(Heard("teleport"));
  TapAndSettle("BtnStepBack");
  EXPECT_THAT(CellsSeen(), ElementsAre(0));
}

TEST_F(KelvaroTest, AnUndoOntoATeleportThatASquareWasStuckOnLeavesItThere) {
  Play(Sketch("a> 1 a* / 1 bv # / . . ."));
  // The square comes out on 3 and can't go on, since b would have to enter the blocked cell 5. It
  // stays on the exit.
  TapSquare(0);
  EXPECT_THAT(CellsSeen(), ElementsAre(3, 4));
  TapSquare(1);
  TapSquare(0);
  driver->Wait(0.5);
  // Going back from 4 to 3 puts the square on a teleport, which must not carry it off again.
  TapAndSettle("BtnStepBack");
  EXPECT_THAT(CellsSeen(), ElementsAre(3, 7));
  Open({"BtnStepBack", "BtnStepBack"});
  EXPECT_THAT(CellsSeen(), ElementsAre(0, 4));
}

TEST_F(KelvaroTest, AStarThatIsLeftAgainDoesNotCount) {
  Play(Sketch("a> a* . / b> b* ."));
  TouchSquare(0);
  TapAndSettle("BtnStepBack");  // Before the star was counted.
  TapSquare(1);
  driver->Wait(2);
  EXPECT_FALSE(Heard("win"));

  // The first tap puts both squares on their stars, and the second takes one off to 2 before the
  // win is settled.
  TapSquare(0);
  TapSquare(0);  // After it was counted, but before the level was.
  driver->Wait(2);
  EXPECT_EQ(PrefsCenter::GetLevelStatus(1), LevelStatus::UnLocked);
  // The undo brings the square back to its star, and that wins the level like any push.
  TapAndSettle("BtnStepBack");
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("BtnNextLevel"));
}

TEST_F(KelvaroTest, ARestartForgetsMovesStarsAndSeeThrough) {
  Play(Sketch("a> a* . / b> b* ."));
  TapSquare(0);
  TapAndSettle("BtnTrnMaker");
  EXPECT_LT(Field().Squares()[0]->body->Alpha(), 0.5f);
  driver->Tap("BtnRestart");
  TouchSquare(1);  // On the level that is fading out.
  driver->Wait(1);
  // If the restart had kept the old moves, or taken the touch during the fade, this undo would
  // change what is seen.
  TapAndSettle("BtnStepBack");
  EXPECT_THAT(CellsSeen(), ElementsAre(0, 3));
  // The product covers both the see-through setting of the body and the fade of the whole square.
  EXPECT_EQ(Field().Squares()[0]->body->Alpha() * Field().Squares()[0]->node().Alpha(), 1);
  // Only the second star is reached now. A star still counted from before the restart would make
  // this a win.
  TapSquare(1);
  driver->Wait(2);
  EXPECT_FALSE(driver->Sees("BtnNextLevel"));
}

TEST_F(KelvaroTest, SquaresMoveUnderTheTitleButNotUnderThePausePanel) {
  options.settings.appId = "org.dozen.huawei";
  Play(Sketch("a> . . a*"));
  driver->host.TakeCalls();
  TapAndSettle("BtnPause");
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(platform::RecordedCall{"ShowInt", {"GamePauseKelvaro"}}));
  TapSquare(0);
  EXPECT_THAT(CellsSeen(), ElementsAre(0));

  TapAndSettle("BtnHome");
  driver->Tap("BtnLevel");
  driver->Wait(0.1);
  EXPECT_EQ(driver->TextOf("PanelPreInGame/Text"), "LEVEL 1");
  // The title is still showing 0.1 seconds after the level opens, and the push goes through
  // beneath it.
  TapSquare(0);
  EXPECT_THAT(CellsSeen(), ElementsAre(1));
}

TEST_F(KelvaroTest, LeavingInTheMomentOfWinningKeepsTheWinAndBringsNoResult) {
  Play(Sketch("a> a*"));
  TapSquare(0);
  // Long enough for the win to count, but too short for the result to show.
  driver->Wait(0.3);
  driver->Tap("BtnPause");
  driver->Wait(0.1);
  TapAndSettle("BtnHome");
  EXPECT_FALSE(driver->Sees("BtnNextLevel"));
  EXPECT_TRUE(driver->CanTap(ButtonOf(2)));
}

TEST_F(KelvaroTest, ALevelThatCannotBeBuiltIsLoggedAndCanBeLeft) {
  LevelData tooShort = Sketch("a> . / . a*");
  tooShort.levelSqs.pop_back();
  for (const auto& [level, complaint] :
       {std::pair{tooShort, "3 entries for 4 cells"}, {EmptyLevel(9, 9), "needs 81"}}) {
    Play(level);
    EXPECT_TRUE(TakeLogged(complaint));
    EXPECT_EQ(driver->TextOf("Sentence"), "This level could not be loaded.");
    // Undo and restart are pressed with no level built. The restart tries to build it again, so
    // the complaint is logged a second time.
    Open({"BtnStepBack", "BtnRestart", "BtnPause", "BtnHome", "BtnBack"});
    EXPECT_TRUE(TakeLogged(complaint));
    EXPECT_EQ(driver->Scene(), "Home");
  }
}

TEST_F(KelvaroTest, EntriesThatThePoolsCannotGiveAreSkipped) {
  LevelData level = Sketch("a> a* . / 1 1 1 / 1 1 .");
  // No block has the value 9, and the five teleports are more than their pool gives. The top row
  // needs neither, so the level can still be won.
  level.levelSqs[2].block = static_cast<FieldObjectTypes>(9);
  Play(level);
  EXPECT_TRUE(TakeLogged("9 didn't initialize"));
  EXPECT_TRUE(TakeLogged("Teleport didn't initialize"));
  SolveLevel();
  EXPECT_TRUE(driver->CanTap("BtnNextLevel"));
}

}  // namespace
}  // namespace dozen::Kelvaro
