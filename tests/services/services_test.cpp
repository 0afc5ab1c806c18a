/*
 * Plays the app through its driver and checks the shared services: settings, wallet, adverts,
 * hints, rating, best levels, music and sound. Tests seed preferences before the start, call the
 * services directly and compare stored values, audible sounds or the calls that reached the host.
 * Taking those calls also empties the list, so several tests take them once just to forget what
 * came before.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/clock.h"
#include "engine/scenes.h"
#include "services/ads.h"
#include "services/config.h"
#include "services/game_rate.h"
#include "services/hints.h"
#include "services/level_controller.h"
#include "services/music.h"
#include "services/sound.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Services : public PlayerTest {
 protected:
  static Config& config() { return Config::SharedConfig(); }
};

TEST(Channel, TheFirstMarkInTheIdentifierDecides) {
  // Marks have an order of their own, whatever their place in the identifier: a.vivo.admin counts
  // as xiaomi because of the mi in admin. Case matters too, so a.VIVO is not vivo and ends up as
  // huawei.
  const std::pair<const char*, const char*> cases[] = {{"com.mi.nearme.gamecenter", "oppo"},
                                                       {"a.vivo.admin", "xiaomi"},
                                                       {"a.vivo", "vivo"},
                                                       {"a.jinli", "jinli"},
                                                       {"a.mz.wifi", "meizu"},
                                                       {"a.lenovo", "lenovo"},
                                                       {"a.wifi", "wifi"},
                                                       {"a.VIVO", "huawei"}};
  for (const auto& [id, channel] : cases) EXPECT_EQ(ChannelOf(id), channel) << id;
}

TEST_F(Services, ConfigSeedsMissingKeysAndReadsStoredOnes) {
  options.preferences = {{"AudioOn", 2}, {"MyCoin", 70}};
  Start();
  // A stored 2 means off, while the missing MusicOn is seeded with 1.
  EXPECT_FALSE(config().AudioOn());
  EXPECT_EQ(config().MyCoin(), 70);
  EXPECT_EQ(config().Mode(), twinkle::GameMode::TwinkleClassic);
  // The mode has a default when it is read, but that default is not stored.
  EXPECT_FALSE(Prefs().HasKey("Mode"));
  EXPECT_EQ(Prefs().GetInt("MusicOn"), 1);
  EXPECT_EQ(Prefs().GetString("FirstRegisterDate"), "20260131");
  // Seeded before the channel was known.
  EXPECT_EQ(Prefs().GetInt("AdStatus", -1), 0);
  EXPECT_EQ(config().AdStatus(), Config::kAdsOn);
}

TEST_F(Services, TheWalletNeitherOverflowsNorOverdrawsAndSurvivesARestart) {
  options.preferences = {{"MyCoin", INT_MAX - 1}};
  Start();
  // INT_MAX - 1 + 500 would overflow, so the sum stops at INT_MAX. Spending INT_MAX - 9 then
  // leaves 9, and a price of 10 is refused without taking anything.
  config().AddCoins(500);
  EXPECT_EQ(config().MyCoin(), INT_MAX);
  EXPECT_TRUE(config().SpendCoins(INT_MAX - 9));
  EXPECT_FALSE(config().SpendCoins(10));
  Restart();
  EXPECT_EQ(config().MyCoin(), 9);
}

TEST_F(Services, AdvertsFollowEveryThirdSuccessAndEveryFailure) {
  options.settings.appId = "org.dozen.lenovo";
  Start();
  // Counted although adverts are not on yet: this is success one, so the third comes at the
  // placement of that name. The failure shows nothing and is not made up for later.
  AdPacing::CountSuccess("off");
  AdPacing::CountFailure("off");
  config().SetAdStatus(Config::kAdsOn);
  for (const char* placement : {"second", "third", "fourth"}) AdPacing::CountSuccess(placement);
  AdPacing::CountFailure("lost");
  // On this channel even a direct request shows no advert.
  config().ChannelString = "a_test";
  AdPacing::Request("blocked");
  EXPECT_THAT(driver->host.TakeCalls(),
              ElementsAre(RecordedCall{"ShowInt", {"third"}}, RecordedCall{"ShowInt", {"lost"}}));

  // A host that fails is not hidden from the caller.
  driver->host.failing = true;
  EXPECT_THROW(ShowCoinShortageTip(), std::runtime_error);
}

TEST_F(Services, AHintIsPaidForOnlyWhenItIsGivenAndFreeOnesGoFirst) {
  // One free hint, and coins for one hint at 388 with 387 left over, which is one too few for
  // another.
  options.preferences = {{"prompt", 1}, {"MyCoin", 388 + 387}};
  Start();
  driver->host.TakeCalls();
  int given = 0;
  const auto give = [&] { return ++given > 0; };
  // A hint that cannot be given costs nothing, neither the free one here nor coins further down.
  EXPECT_EQ(PayForHint([] { return false; }), HintPayment::NothingToShow);
  EXPECT_EQ(PayForHint(give), HintPayment::FreeHint);
  EXPECT_EQ(PayForHint([] { return false; }), HintPayment::NothingToShow);
  EXPECT_EQ(PayForHint(give), HintPayment::Coins);
  EXPECT_EQ(PayForHint(give), HintPayment::TooFewCoins);
  // The last call was turned down before the hint was tried, so the counter stays at 2.
  EXPECT_EQ(given, 2);
  EXPECT_EQ(Hints::Count(), 0);
  EXPECT_EQ(config().MyCoin(), 387);
  EXPECT_THAT(
      driver->host.TakeCalls(),
      ElementsAre(RecordedCall{
          "ShowTips",
          {"Not available now.",
           "You can get gold coins by signing in each day on the home screen, by playing Twinkle and from "
           "Plumber's daily wheel.",
           "OK"}}));
}

TEST_F(Services, TheRatingPromptWaitsForLevelSixAndPaysOnce) {
  options.now = Calendar::DayNumber(2017, 1, 2) * double{Calendar::kSecondsPerDay} + 30 * 60;
  Start();
  const auto offer = [](int level) {
    // A single call may decline even when the level is high enough, so the offer is repeated until
    // it comes or 300 tries have failed.
    for (int attempt = 0; attempt < 300; ++attempt) {
      if (OfferRating(level)) return true;
    }
    return false;
  };
  EXPECT_FALSE(offer(5));
  ASSERT_TRUE(offer(6));
  driver->Wait(0.5);
  driver->host.TakeCalls();
  // The position is looked up once, so the second tap lands on the same spot even if the button is
  // on its way out. It must neither pay nor call the host again.
  const Vec2 yes = driver->CentreOf("RateIt/Bg/Yes");
  driver->Tap(yes);
  driver->Tap(yes);
  driver->Wait(0.6);
  EXPECT_EQ(FindNode("RateIt"), nullptr);
  EXPECT_EQ(config().MyCoin(), 500);
  EXPECT_EQ(config().RateDate(), 1470);
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"GoRate", {1}}));
  EXPECT_FALSE(offer(6));
}

TEST_F(Services, BestLevelsOnlyRiseAndOldKeysAreMigratedOnce) {
  options.preferences = {{"ten_ten_level7", 1}, {"ten_ten_level30", 1}};
  Start();
  // The old form had one key for each level; the highest becomes the best level, and the old keys
  // go.
  EXPECT_EQ(LevelController::GetMaxLevel(12), 30);
  EXPECT_FALSE(Prefs().HasKey("ten_ten_level7"));
  LevelController::SetMaxLevel(10, 33);
  // A lower level is ignored, so the 33 stays.
  LevelController::SetMaxLevel(10, 3);
  EXPECT_EQ(LevelController::GetMaxLevel(10), 33);

  LevelController::SetMaxLevel(9, 4);
  EXPECT_EQ(LevelController::GetMaxLevel(9), 4);
  // The controller gives back 4, but the stored key does not show it as a plain number. On the
  // lenovo channel it does.
  EXPECT_NE(Prefs().GetInt("nine_nine_level"), 4);
  config().ChannelString = "lenovo";
  LevelController::SetMaxLevel(9, 5);
  EXPECT_EQ(Prefs().GetInt("nine_nine_level"), 5);
}

TEST_F(Services, MusicFollowsTheLastRequestAndTheSwitch) {
  Start();
  driver->Wait(1);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("calm")));
  Music::Play(Music::Type::MainMusic2);
  // Too short for the change of music to settle, so the way back starts in the middle of it. Only
  // the piece asked for last may remain.
  driver->Wait(0.2);
  Music::Play(Music::Type::MainMusic);
  driver->Wait(1);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("calm")));

  Music::SetEnabled(false);
  // A request made while the music is off is remembered, and is what plays when the switch goes on
  // again.
  Music::Play(Music::Type::MainMusic2);
  driver->Wait(1);
  EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty());
  Music::SetEnabled(true);
  driver->Wait(1);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(HasSubstr("drift")));
}

TEST_F(Services, AClickSoundsOnceAFrameAndNotAtAllWhenMutedOrWithNoPlayer) {
  Start();
  const auto clicksHeard = [&] {
    // Moves on to a new frame, so clicks of an earlier round do not use up this one's single
    // sound.
    driver->Wait(0.05);
    driver->audio.played.clear();
    Sound::Click();
    Sound::Click();
    // Sounds at volume zero are not counted as heard.
    return std::ranges::count_if(driver->audio.played, [](const auto& played) { return played.volume > 0; });
  };
  EXPECT_EQ(clicksHeard(), 1);
  Sound::SetEnabled(false);
  EXPECT_EQ(clicksHeard(), 0);
  Sound::SetEnabled(true);
  // An empty scene takes the hub's place and leaves nothing to play the click, which must then do
  // no harm.
  LoadTestScene([] {});
  EXPECT_EQ(clicksHeard(), 0);
}

}  // namespace
}  // namespace dozen
