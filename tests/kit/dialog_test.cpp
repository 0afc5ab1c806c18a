/*
 * Opens dialogs in each way that DialogShow allows and closes them with taps and the Back key,
 * with game time stopped. SetUp builds a scene whose one button leaves for the first scene, Ask
 * puts a question over it, and Showing and CanTap tell what is in front and whether the page
 * behind can be reached. Each test runs with both values of reportsCloseAtOnce, which has to be
 * set before StartScene because the scene's services are given the options there.
 */
#include "engine/clock.h"
#include "engine/scenes.h"
#include "kit/buttons.h"
#include "kit/dialog_controller.h"
#include "kit/stock_dialogs.h"
#include "style/controls.h"
#include "tests/kit/kit_test.h"

namespace dozen::kit {
namespace {

/// Runs with the closing reported at its end, and at its beginning.
class Dialogs : public KitTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    kitOptions.dialogs.reportsCloseAtOnce = GetParam();
    StartScene([](Node& canvas) {
      Node& back = canvas.AddChild("Back").SetY(800);
      style::IconButton(back, "back");
      // The button answers the Back key too, so a press that gets past the dialogs leaves the
      // scene and is noticed.
      back.Add<ButtonGotoScene>(0).useKeyCode = true;
    });
    // As in a paused game.
    Time::SetScale(0);
  }

  // The default wait lets the dialog finish opening; a shorter one leaves it on its way in.
  void Ask(std::string title, DialogShow option, double wait = 0.4) {
    DialogController::ShowYesNoDialog(
        std::move(title), "", [this] { ++yeses; }, {}, option);
    driver->Wait(wait);
  }

  void PressBack() {
    driver->Press(Key::Back);
    driver->Wait(0.6);
  }

  // Empty when no title is in view.
  std::string Showing() const { return driver->Sees("Content/Title") ? driver->TextOf("Content/Title") : ""; }

  int yeses = 0;
};

TEST_P(Dialogs, EachBackPressClosesOneDialogAndOnlyThenLeavesTheScene) {
  Ask("first", DialogShow::REPLACE_CURRENT);
  Ask("dropped", DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Ask("stacked", DialogShow::STACK);
  Ask("over", DialogShow::OVER_CURRENT);
  // The dialogs come back in the reverse order of asking. The one dropped must not turn up among
  // them.
  for (const char* title : {"over", "stacked", "first"}) {
    EXPECT_EQ(Showing(), title);
    EXPECT_FALSE(driver->CanTap("Back"));
    PressBack();
  }
  EXPECT_TRUE(driver->CanTap("Back"));
  PressBack();
  EXPECT_EQ(driver->Scene(), "Home");
}

TEST_P(Dialogs, TheBackKeyClosesADialogBeforeThePageBehindIt) {
  Instantiate("Prefabs/RateIt", FindNode("Canvas")).SetName("RateIt");
  Ask("in front", DialogShow::REPLACE_CURRENT);
  PressBack();
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(driver->CanTap("RateIt/Bg/No"));
  PressBack();
  EXPECT_TRUE(driver->CanTap("Back"));
}

TEST_P(Dialogs, AReplacedDialogNeverComesBackEvenIfItWasStillOpening) {
  Ask("bottom", DialogShow::STACK);
  // After 0.05 seconds this dialog is still opening when the next one replaces it.
  Ask("opening", DialogShow::STACK, 0.05);
  Ask("open", DialogShow::REPLACE_CURRENT);
  Ask("last", DialogShow::REPLACE_CURRENT);
  EXPECT_EQ(Showing(), "last");
  // The front of the list is the bottom dialog, which waits hidden under the last one.
  EXPECT_FALSE(DialogController::instance()->dialogs.front()->IsShowing());
  PressBack();
  EXPECT_EQ(Showing(), "bottom");
  PressBack();
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(driver->CanTap("Back"));
}

TEST_P(Dialogs, AClosingDialogTakesNoPressAndCannotBeStackedUnderAnother) {
  Ask("closing", DialogShow::STACK);
  // The point is read while the dialog is fully open, so that the second tap lands on the same
  // spot while it closes.
  const Vec2 yes = driver->CentreOf("Yes");
  driver->Tap(yes);
  driver->Tap(yes);
  EXPECT_EQ(yeses, 1);
  Ask("next", DialogShow::STACK);
  PressBack();
  EXPECT_FALSE(DialogController::IsDialogShowing());
  EXPECT_TRUE(driver->CanTap("Back"));
}

TEST_P(Dialogs, ADialogThatIsKeptAfterRemovalIsOutOfTheWay) {
  // SetUp has already started the scene with the earlier values, so the changed options are handed
  // over again by UseOptions.
  kitOptions.dialogs.destroysOnRemoval = false;
  kitOptions.dialogs.hidesFromShowed = true;
  UseOptions(kitOptions);
  Ask("kept", DialogShow::STACK);
  const Ref<Dialog> dialog = DialogController::instance()->current;
  int removals = 0;
  dialog->onDialogCompleteClosed.Connect(*dialog, [&] { ++removals; });
  TapAndSettle("No");
  // The Ref still holds, so the dialog was not destroyed, and its removal was reported once
  // whichever moment the closing is reported at.
  EXPECT_TRUE(dialog);
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(Showing(), "");
  EXPECT_TRUE(driver->CanTap("Back"));
}

TEST_P(Dialogs, TheQuitQuestionQuitsOnYes) {
  QuitGame::ShowConfirmDialog();
  driver->Wait(0.4);
  driver->Tap("Yes");
  EXPECT_TRUE(driver->HasQuit());
}

INSTANTIATE_TEST_SUITE_P(ReportsCloseAtOnce, Dialogs, testing::Bool());

}  // namespace
}  // namespace dozen::kit
