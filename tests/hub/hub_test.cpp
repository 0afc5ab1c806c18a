/*
 * Drives the hub as a player would, from the first start through the daily gift, signing in, the
 * store, the links and the launch of each game. Calls to the platform are recorded by the driver's
 * host and compared with the expected ones; taking them also empties the record, so a later check
 * sees only what came after. Days pass by sending the app to the background, bringing it back some
 * hours later and loading the home scene again. A new day puts the privacy notice in front, which
 * has to be accepted before the hub's buttons can be tapped.
 */
#include <gmock/gmock.h>

#include "engine/scenes.h"
#include "engine/ui/canvas.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/launch.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;

class Hub : public PlayerTest {
 protected:
  static int Coins() { return Config::SharedConfig().MyCoin(); }

  /// Stands an empty scene in for a game's, where that is not in the scene list.
  static void EnsureScene(const std::string& path) {
    if (!Scenes::Exists(path)) Catalog("common").AddScene(path, [] {});
  }

  void ReturnToHub() {
    Scenes::Load("Home");
    driver->Wait(0.1);
  }

  // A new day brings the privacy notice and after it the daily gift, which the back key closes.
  // `days` must be at least 1, or there is no notice to accept.
  void ComeBackInDays(int days) {
    driver->Background();
    driver->Foreground(24 * days);
    ReturnToHub();
    TapAndSettle("Accept");
    driver->Press(Key::Back);
    driver->Wait(0.5);
  }

  /// Opens the sign-in page, claims the day that it offers and closes it. Returns that day, or 0.
  int SignIn() {
    TapAndSettle("BtnRegister");
    int claimed = 0;
    for (int day = 1; day <= 7; ++day) {
      if (!driver->CanTap("sign" + std::to_string(day))) continue;
      // `exchange` hands back the day claimed before, so a second open day, say 2 after 1, gives 1
      // instead of 0 and fails.
      EXPECT_EQ(std::exchange(claimed, day), 0) << "a second day is offered";
      driver->Tap("sign" + std::to_string(day));
    }
    TapAndSettle("RegisterPage/Card/Close");
    return claimed;
  }
};

TEST_F(Hub, ThePrivacyNoticeLeadsToOneGiftADay) {
  options.preferences = {{"hint", 5}, {"prompt", 2}};
  StartAsNewPlayer();
  // The 5 under `hint` counts here and not the 2 under `prompt`, and the `hint` key is then gone.
  EXPECT_EQ(Hints::Count(), 5);
  EXPECT_FALSE(Prefs().HasKey("hint"));
  EXPECT_FALSE(driver->CanTap("BtnSudoku"));
  TapAndSettle("Accept");
  EXPECT_EQ(Prefs().GetInt("showPrivacy"), 1);
  driver->Tap("Before/Ok");
  // The second tap on the box must not add a second gift: 5 hints become 6 or 7, in line with the
  // text shown.
  driver->Tap("Before/Ok");
  driver->Wait(1.6);
  const bool one = driver->Sees("OneText");
  EXPECT_EQ(Hints::Count(), one ? 6 : 7);
  EXPECT_EQ(driver->TextOf(one ? "OneText" : "MultipleHints/Text"),
            one ? "Congratulations! Get 1 hint." : "Congratulations! Get 2 hints.");
  TapAndSettle("Collect");
  EXPECT_TRUE(driver->CanTap("BtnSudoku"));

  Restart();
  EXPECT_FALSE(driver->Sees("Accept"));
  driver->Background();
  driver->Foreground(24);
  ReturnToHub();
  EXPECT_TRUE(driver->CanTap("Accept"));
}

TEST_F(Hub, TheDailyGiftIsKeptHoweverItsDialogIsLeft) {
  const struct {
    const char* way;
    std::function<void()> leave;
  } ways[] = {
      {"the back key",
       [this] {
         driver->Press(Key::Back);
         driver->Wait(1);
         Restart();
       }},
      {"a kill before the box opens", [this] { RestartAfterAKill(); }},
      {"a kill as the box opens",
       [this] {
         driver->Tap("Before/Ok");
         driver->Wait(0.5);
         RestartAfterAKill();
       }},
  };
  for (const auto& [way, leave] : ways) {
    SCOPED_TRACE(way);
    UseANewDataFolder();
    options.preferences = {{"prompt", 2}};
    StartAsNewPlayer();
    TapAndSettle("Accept");
    ASSERT_TRUE(driver->Sees("DailyGiftDialog(Clone)"));
    leave();
    // The gift of 1 or 2 is already stored when its dialog shows, so 2 hints have become 3 or 4
    // even if the box was not opened.
    EXPECT_THAT(Hints::Count(), testing::AnyOf(3, 4));
    EXPECT_FALSE(driver->Sees("Accept")) << "the day's gift has been given";
  }
}

TEST_F(Hub, EveryButtonStartsItsGame) {
  const std::pair<std::string, std::string> launches[] = {{"BthShape", "Brisolt/_Scenes/SelectWorld"},
                                                          {"BtnDrawline", "Missions"},
                                                          {"BtnWendary", "Homeball"},
                                                          {"BtnSudoku", "Sudoku"},
                                                          {"BtnKlotski", "Klotski/_Scenes/SelectWorld"},
                                                          {"BtnPlumber", "Flumex_HomeScene"},
                                                          {"BtnOneLine", "LevelSelection"},
                                                          {"BtnFill", "LevelMenu"},
                                                          {"BtnKelvaro", "Kelvaro/Kelvaro_Scene"},
                                                          {"twinkle", "Twinkle"},
                                                          {"stackwell", "Stackwell"},
                                                          {"tenfold", "MainScene"},
                                                          {"hexaShape", "MainScene"}};
  Start();
  for (const auto& [button, scene] : launches) {
    EnsureScene(scene);
    // The buttons whose names do not start with `Bt` sit on a page that has to be opened first.
    if (!button.starts_with("Bt")) TapAndSettle("BtnEliminate");
    driver->Tap(button);
    // Stops as soon as the hub is left, or after 30 frames, in which case the check below fails
    // with the button's name.
    for (int frame = 0; frame < 30 && driver->Game() == "hub"; ++frame) driver->Wait(Driver::kFrameSeconds);
    EXPECT_THAT(Scenes::Active().path, testing::EndsWith(scene)) << button;
    ReturnToHub();
  }
  // Two buttons lead to `MainScene`, so the scene alone cannot tell them apart. The mode still
  // holds what the last launch set.
  EXPECT_EQ(Launch().gameMode, LaunchValues::kHexagonBoard);

  driver->host.TakeCalls();
  TapAndSettle("BtnKelvaro");
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_THAT(driver->host.TakeCalls(),
              ElementsAre(RecordedCall{
                  "ShowTips",
                  {"Limited-time event", "Kelvaro is a limited-time event. Come back tomorrow!!!", "OK"}}));
}

TEST_F(Hub, SigningInPaysOnceADayOverACycleOfSeven) {
  Start();
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(SignIn(), day);
    EXPECT_EQ(SignIn(), 0);
    ComeBackInDays(1);
  }
  EXPECT_EQ(driver->TextOf("Balance/Text"), "6720");
  EXPECT_EQ(SignIn(), 1);
  // Day 8 paid gift 1, so this is day 11 and gift 2 follows. Day 15 is 14 days after the first and
  // starts again at gift 1.
  ComeBackInDays(3);
  EXPECT_EQ(SignIn(), 2) << "missed days do not restart the cycle";
  ComeBackInDays(4);
  EXPECT_EQ(SignIn(), 1) << "a whole number of weeks from the first day does";
}

TEST_F(Hub, TwoFingersClaimTheSignInGiftOnce) {
  Start();
  for (const char* button : {"BtnRegister", "sign1"}) {
    const Vec2 pixel = driver->CentreOf(button);
    // Both fingers go down before either is lifted, so the two taps overlap. A page opened twice
    // would still be in sight after one close, and a gift paid twice would make 600.
    for (const int finger : {0, 1}) driver->Down(pixel, finger);
    for (const int finger : {0, 1}) driver->Up(finger);
    driver->Wait(0.5);
  }
  TapAndSettle("RegisterPage/Card/Close");
  EXPECT_FALSE(driver->Sees("RegisterPage"));
  EXPECT_EQ(Coins(), 300);
}

TEST_F(Hub, DamagedSignInKeysCountAsTodayAndDayOne) {
  // None of the three values is usable: a word for a date, digits that form no date, and 12 in a
  // cycle of seven.
  options.preferences = {
      {"FirstRegisterDate", "never"}, {"RegisterLastDate", "99999999"}, {"RegisterNum", 12}};
  Start();
  EXPECT_EQ(SignIn(), 1);
  EXPECT_TRUE(TakeLogged("RegisterLastDate"));
  for (int day = 2; day <= 3; ++day) {
    ComeBackInDays(1);
    EXPECT_EQ(SignIn(), day);
  }
}

TEST_F(Hub, TheStoreNeedsTheAccountAndCreditsThePendingPack) {
  options.settings.appId = "org.dozen.vivo";
  options.settings.language = platform::Language::Chinese;
  Start();
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"AddBannerAds", {1}}));
  for (const char* gated : {"store", "BtnRegister", "BthShape"}) {
    TapAndSettle(gated);
    EXPECT_THAT(driver->host.TakeCalls(),
                ElementsAre(RecordedCall{"GetLoginFlag"}, RecordedCall{"loginVivoAccount"}));
    // A refused tap must leave no page lying over the hub.
    EXPECT_TRUE(driver->CanTap("BtnSudoku")) << gated;
  }

  driver->host.loggedIn = true;
  // An impatient second tap must not open a second page, whose payment the first would be told of.
  driver->Tap("store");
  driver->Tap("store");
  driver->Wait(1);
  driver->host.TakeCalls();
  driver->Tap("Pack2/Buy");
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"doPay", {3888}}));
  EXPECT_EQ(Coins(), 0);
  // Coins come with the message to the page, not with the call to pay. Each message credits the
  // pending pack of 3888, so two make 7776.
  for (int paid : {3888, 7776}) {
    FindNode("StorePage")->SendMessage("UpdateCoin", "");
    EXPECT_EQ(Coins(), paid);
  }
  EXPECT_EQ(driver->TextOf("Card/Balance/Text"), "7776");
  driver->Press(Key::Back);
  driver->Wait(0.3);
  EXPECT_EQ(FindNode("StorePage"), nullptr);

  options.settings.language = platform::Language::English;
  Restart();
  EXPECT_FALSE(driver->Sees("store"));
}

TEST_F(Hub, OnlyAVeryTallScreenChangesTheCanvasAndTheSubPage) {
  // The two heights lie on either side of the limit: 2214 / 1080 is 2.05 and 2340 / 1080 is about
  // 2.17.
  for (const auto& [height, isTall] : {std::pair{2214, false}, {2340, true}}) {
    options.settings.screen = {1080, height};
    Start();
    TapAndSettle("BtnEliminate");
    EXPECT_EQ(FindNode("Canvas")->Get<Canvas>().matchWidthOrHeight.has_value(), isTall);
    EXPECT_FLOAT_EQ(FindNode("EliminatePage")->Scale().x, isTall ? 0.8f : 1);
    TapAndSettle("EliminatePage/Card/Close");
    EXPECT_TRUE(driver->CanTap("BtnEliminate"));
    Quit();
  }
}

TEST_F(Hub, TheLinksReachTheHostAndTheOpinionPanel) {
  Start();
  driver->host.TakeCalls();
  driver->Tap("BtnPrivacy");
  driver->Tap("BtnMoreGames");
  EXPECT_THAT(driver->host.TakeCalls(),
              ElementsAre(RecordedCall{"GoPrivacy", {1}}, RecordedCall{"GoMoreGame", {1}}));
  TapAndSettle("BtnOpinion");
  // While the panel is open, the button that opened it must be out of reach.
  EXPECT_FALSE(driver->CanTap("BtnOpinion"));
  TapAndSettle("OpinionPanel/Card/Close");
  EXPECT_TRUE(driver->CanTap("BtnOpinion"));
}

TEST_F(Hub, SurvivesRandomPlay) {
  options.settings.appId = "org.dozen.lenovo";
  options.settings.language = platform::Language::Chinese;
  PlayAtRandom(1500, 3, [] {});
}

}  // namespace
}  // namespace dozen
