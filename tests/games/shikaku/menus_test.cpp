// The menus, the back key, the switches and the languages.
#include "engine/audio_source.h"
#include "games/shikaku/play/game_manager.h"
#include "tests/games/shikaku/shikaku_test.h"

namespace dozen::shikaku {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ShikakuMenus : public ShikakuTest {
 protected:
  // Goes through the difficulty panel, because the back key pressed there is what brings up the
  // main menu.
  void OpenMainMenu() {
    Start();
    Go({"BtnFill"});
    PressBack();
  }
};

TEST_F(ShikakuMenus, TheBackKeyLeadsByTheMainMenuToTheHubAndEndsTheVisit) {
  // Without this stored value the music stays silent, and the checks on loops below would have
  // nothing to hear.
  options.preferences = {{"music_enabled", 1}};
  Start();
  OpenLevel(3, 7);
  // One press is enough: it passes over the level list and lands on the main menu, where btnStart
  // can be tapped.
  PressBack();
  ASSERT_TRUE(driver->CanTap("btnStart"));

  Go({"btnStart", "btnhard", "confirm"});
  EXPECT_EQ(driver->TextOf("lb_level"), "Level 1");
  PressBack();
  ASSERT_TRUE(driver->CanTap("btnStart")) << "also from a level that was reached through the main menu";

  PressBack();
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_THAT(driver->audio.AudibleLoops(), testing::Not(Contains(EndsWith("bgmusic.wav"))));
  Go({"BtnFill"});
  // The visit began at difficulty 3, so a leftover choice would show here. 1 is also what the game
  // scene falls back to when loaded alone, as the key shikaku_1_0 in the play tests shows.
  EXPECT_EQ(Data().difficulty, 1);
  // ElementsAre allows exactly one loop, so a second visit must not start the music on top of an
  // earlier one.
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(EndsWith("bgmusic.wav")));
  Go({"btnHome"});
  EXPECT_EQ(driver->Scene(), "Home");
}

TEST_F(ShikakuMenus, PagesTurnByFlickLongDragAndDot) {
  Start();
  Go({"BtnFill", "btneasy"});
  // Gives the page that can be tapped once the slide has settled: 0 for the page with level1, 1
  // for the page with level50, and -1 if neither can be reached.
  const auto pageAfterDrag = [this](float fromX, float toX, int frames) {
    driver->Drag({fromX, 900}, {toX, 900}, frames);
    driver->Wait(0.5);
    return driver->CanTap("level1") ? 0 : driver->CanTap("level50") ? 1 : -1;
  };
  EXPECT_EQ(pageAfterDrag(600, 750, 5), 0);
  // Distance and speed both count. 150 pixels in 120 frames springs back, while the same 150
  // pixels in 5 frames is a flick and turns the page. The repeat after that finds no further page
  // and stays on 1.
  EXPECT_EQ(pageAfterDrag(600, 450, 120), 0);
  EXPECT_EQ(pageAfterDrag(600, 450, 5), 1);
  EXPECT_EQ(pageAfterDrag(600, 450, 5), 1);
  // Slow drags turn by distance alone: 400 pixels to the right is too short to leave page 1, and
  // 600 is enough. Going the other way, 300 pixels already leaves page 0.
  EXPECT_EQ(pageAfterDrag(200, 600, 240), 1);
  EXPECT_EQ(pageAfterDrag(200, 800, 240), 0);
  EXPECT_EQ(pageAfterDrag(800, 500, 240), 1);
  Go({"dot_0/dot"});
  EXPECT_TRUE(driver->CanTap("level1"));
}

TEST_F(ShikakuMenus, SwitchesThatWereNeverStoredAreOff) {
  OpenMainMenu();
  EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty());
  driver->audio.played.clear();
  // The click is played before the switch changes, so turning sound on is itself silent; the next
  // tap is the first one heard.
  Go({"ToggleSfx"});
  EXPECT_THAT(driver->audio.played, IsEmpty()) << "the click goes by the old setting";
  EXPECT_EQ(Prefs().GetInt("sound_enabled"), 1);

  Go({"ToggleMusic"});
  EXPECT_THAT(driver->audio.played.at(0).file, EndsWith("sound/click.wav"));
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(EndsWith("sound/bgmusic.wav")));
  EXPECT_EQ(Prefs().GetInt("music_enabled"), 1);

  Go({"ToggleMusic", "btnStart"});
  PressBack();
  EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty());
  // The default of 1 tells a stored 0 from a missing key, which would read as 1 and fail.
  EXPECT_EQ(Prefs().GetInt("music_enabled", 1), 0);
}

TEST_F(ShikakuMenus, EveryEffectHasItsClipAndOldSourcesAreDropped) {
  options.preferences = {{"sound_enabled", 1}};
  Start();
  // The level must have a solution that reaches both paint1 and paint5, so take care when
  // replacing it.
  OpenLevel(4, 50);
  Go({"btnTip", "btnYes"});
  SolveLevel();
  for (const char* clip : {"click", "tip", "paint1", "paint5", "star", "win"}) {
    EXPECT_THAT(driver->audio.played, Contains(testing::Field(&platform::RecordingAudio::Played::file,
                                                              EndsWith(fmt::format("sound/{}.wav", clip)))));
  }
  // Painting a whole level plays many clips, so this bound fails if each one leaves its source
  // behind on the node.
  EXPECT_LE(FindNode("music")->GetAll<AudioSource>().size(), 30);
  EXPECT_EQ(GameManager::getInstance().playSfx("missing"), nullptr);
}

TEST_F(ShikakuMenus, WhatCannotBeOpenedShowsANotice) {
  options.settings.rateUrl = "https://store.example/review";
  OpenMainMenu();
  Go({"btnReview"});
  EXPECT_THAT(driver->system.openedUrls, ElementsAre(options.settings.rateUrl));
  // The social service has not been told to accept a sign-in here, so btnGC ends in a notice that
  // btnClose puts away, as btnMore does.
  Go({"btnMore", "btnClose", "btnGC", "btnClose", "btnShop"});
  EXPECT_TRUE(driver->Sees("panelShop"));
  PressBack();
  Go({"btnBack"});
  EXPECT_EQ(driver->Scene(), "Home");
}

TEST_F(ShikakuMenus, SignsInOnceAVisitAndThenShowsTheLeaderboard) {
  Start();
  driver->social.acceptsSignIn = true;
  Go({"BtnFill"});
  PressBack();
  Go({"btnGC"});
  std::vector<std::string> methods;
  for (const platform::RecordedCall& call : driver->social.calls) methods.push_back(call.method);
  // The exact list matters: a second Authenticate on tapping btnGC, or a leaderboard shown before
  // the loading calls, would fail it.
  EXPECT_THAT(methods, ElementsAre("Authenticate", "LoadFriends", "LoadAchievements",
                                   "LoadAchievementDescriptions", "ShowLeaderboard"));
}

TEST_F(ShikakuMenus, TheTableFollowsTheDisplayLanguage) {
  // Each language gets its own start. A language that is neither Chinese nor English takes the
  // Chinese text.
  for (const auto& [language, text] :
       {std::pair(platform::Language::Chinese, "简单"), std::pair(platform::Language::Other, "简单"),
        std::pair(platform::Language::English, "Easy")}) {
    options.settings.language = language;
    Start();
    Go({"BtnFill"});
    EXPECT_EQ(driver->TextOf("btneasy/Text"), text);
  }
}

}  // namespace
}  // namespace dozen::shikaku
