/*
 * Checks the services that a kit scene carries: music, the fader, timed actions and the currency.
 * Each test starts a bare scene, moves between scenes or moves the clock, and then reads the
 * recorded audio, the screen or the stored values. Scene 0 is the hub, where the kit's own node
 * and music must be gone.
 */
#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "kit/base_controller.h"
#include "kit/currency.h"
#include "kit/day_action.h"
#include "kit/game_master.h"
#include "kit/screen_fader.h"
#include "kit/utils.h"
#include "style/controls.h"
#include "tests/kit/kit_test.h"

namespace dozen::kit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneServices = KitTest;

TEST_F(SceneServices, TheMusicLastsThroughAGamesScenesButNotIntoTheHub) {
  StartScene([](Node& canvas) { canvas.Add<BaseController>().music = Music::Type::MainMusic2; });
  driver->Wait(1);
  // Cleared once the track is running, so that an empty list after the reload means that it was
  // not started a second time.
  driver->audio.played.clear();
  CUtils::ReloadScene(true);
  driver->Wait(1.5);
  EXPECT_THAT(driver->audio.played, testing::IsEmpty());
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("drift")));

  CUtils::LoadScene(0, true);
  driver->Wait(1.5);
  EXPECT_EQ(FindNode(GameMaster::kNodeName), nullptr);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("calm")));
  EXPECT_TRUE(driver->CanTap("BtnSudoku"));
}

TEST_F(SceneServices, TheFaderBlocksInputAndAlwaysUncovers) {
  int builds = 0;
  StartScene([&](Node& canvas) {
    ++builds;
    style::IconButton(canvas.AddChild("Play"), "play");
  });
  CUtils::ReloadScene(true);
  // Asked for during the first fade and ignored: the scene is built a second time, and Play is in
  // view instead of the hub.
  CUtils::LoadScene(0, true);
  driver->Wait(0.1);
  EXPECT_FALSE(driver->CanTap("Play"));
  driver->Wait(0.8);
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(driver->CanTap("Play"));

  // The load fails, but the fader must still uncover the scene that stayed.
  CUtils::LoadScene("NoSuchScene", true);
  driver->Wait(1.2);
  EXPECT_TRUE(TakeLogged("NoSuchScene"));
  EXPECT_TRUE(driver->CanTap("Play"));
}

TEST_F(SceneServices, ADayActionFiresOnceADayAfterThePrivacyNotice) {
  int fired = 0;
  StartScene(
      [&](Node& canvas) { canvas.Add<DayAction>("x").onActionReached.Connect(canvas, [&] { ++fired; }); });
  // Passes the hours in the background and then enters the scene anew, since a DayAction reports
  // on entry. The count is reset just before, so only this entry is returned.
  const auto enterAfter = [&](double hours) {
    driver->Background();
    driver->Foreground(hours);
    fired = 0;
    CUtils::ReloadScene();
    driver->Wait(0.1);
    return fired;
  };
  Prefs().DeleteKey(kPrivacySeenKey);
  EXPECT_EQ(enterAfter(24), 0);
  Prefs().SetInt(kPrivacySeenKey, 1);
  // No time has passed since the refused entry, so that one did not use up the day. The next two
  // entries come 1 and 24 hours after this one.
  EXPECT_EQ(enterAfter(0), 1);
  EXPECT_EQ(enterAfter(1), 0);
  EXPECT_EQ(enterAfter(23), 1);
}

TEST_F(SceneServices, ATimedActionBeginsItsWaitWhenFirstAskedFor) {
  StartScene();
  // The last argument is the answer for an action with no stored time. Asking with true stores
  // nothing; asking with false starts the 60 seconds, after which the stored time decides, as the
  // checks at 59.5 and 60.5 seconds show.
  EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, true));
  EXPECT_EQ(CUtils::GetActionTime("x"), 0);
  EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, false));
  driver->Wait(59.5);
  EXPECT_FALSE(CUtils::IsActionAvailable("x", 60, true));
  driver->Wait(1);
  EXPECT_TRUE(CUtils::IsActionAvailable("x", 60, false));
}

TEST_F(SceneServices, CreditsShowOnTheLabelAndCountForTheLeaderboard) {
  StartScene([](Node& canvas) { style::Label(canvas.AddChild("Coins"), "").node().Add<CurrencyBallance>(); });
  CurrencyController::CreditBalance(50);
  // The wallet starts at 1000 and holds 1050 after the credit, so 1051 is refused and takes
  // nothing. The 20 leaves 1030, while the leaderboard counts the 50 credited and ignores the
  // debit.
  EXPECT_FALSE(CurrencyController::DebitBalance(1051));
  EXPECT_TRUE(CurrencyController::DebitBalance(20));
  EXPECT_EQ(driver->TextOf("Coins"), "1030");
  EXPECT_EQ(CUtils::GetLeaderboardScore(), 50);
  // The balance is not kept as a plain number under this key.
  EXPECT_NE(Prefs().GetInt("coins"), 1030);
}

}  // namespace
}  // namespace dozen::kit
