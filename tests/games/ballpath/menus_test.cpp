// The screens before play, and the music.
#include "games/ballpath/play/development_only.h"
#include "games/ballpath/play/rating.h"
#include "tests/games/ballpath/ballpath_test.h"

namespace dozen::Wendary {
namespace {

using testing::ElementsAre;

TEST_F(BallpathTest, ANewPlayerHasOneWorldAndOneLevelAndIsShownTheFirstMove) {
  Start();
  Open({"BtnWendary", "Classic", "World_Item1"});
  EXPECT_EQ(driver->TextOf("World_Item/Progress"), "0/60");
  TapAndSettle("World_Item");
  EXPECT_EQ(driver->TextOf("Header/Title"), "Beginner");
  EXPECT_FALSE(driver->CanTap("Level2"));
  TapAndSettle("Level1");
  EXPECT_TRUE(FindNode("Hand"));
}

TEST_F(BallpathTest, AWorldsLastLevelOpensTheNextWorldInThatModeAlone) {
  Give("unlocked_level_Classic_0", 59);
  Start();
  OpenLevel({LevelMode::Classic, 0, 59});
  SolveLevel();
  Open({"Next", "Header/Back"});
  EXPECT_EQ(driver->TextOf("World_Item/Progress"), "60/60");
  EXPECT_FALSE(driver->Sees("World_Item1/Lock"));
  Open({"Header/Back", "Star"});
  EXPECT_TRUE(driver->Sees("World_Item1/Lock"));

  // Play goes on from the same place, but always in star mode.
  Open({"Header/Back", "Play"});
  EXPECT_EQ(TheBoard().level().mode, LevelMode::Star);
  EXPECT_EQ(driver->TextOf("WorldName"), "Junior");
  EXPECT_EQ(driver->TextOf("Bar/Title"), "Level 1");
}

TEST_F(BallpathTest, PastTheLastWorldPlayOpensTheLastLevel) {
  options.settings.language = platform::Language::Chinese;
  Give("continue_play_world", 4);
  Start();
  Open({"BtnWendary", "Play"});
  EXPECT_EQ(driver->TextOf("WorldName"), "大师");
  EXPECT_EQ(driver->TextOf("Bar/Title"), "关卡 60");
}

TEST_F(BallpathTest, TheDebugFlagOpensEverything) {
  Give("IsDebug", 1);
  Start();
  OpenLevel({LevelMode::Star, 3, 11});
  EXPECT_EQ(driver->TextOf("Bar/Title"), "Level 12");
}

TEST_F(BallpathTest, DamagedProgressIsLoggedAndTheRestStays) {
  const char* damaged[] = {"currentMode", "continue_play_level", "unlocked_level_Star_0", "out_game_time"};
  for (const char* key : damaged) Give(key, "nonsense");
  Give("unlocked_level_Classic_0", 7);
  Give("noti_3_ruby", 10);
  Start();
  Open({"BtnWendary", "Play", "Pause", "ToMenu", "Header/Back"});
  dozen::Prefs().SetInt("currentMode", 3);
  Open({"World_Item", "Header/Back"});
  for (const char* key : damaged) EXPECT_TRUE(TakeLogged(key)) << key;
  EXPECT_EQ(driver->TextOf("World_Item/Progress"), "7/60");
  EXPECT_LE(Stored("prompt"), 0);
}

TEST_F(BallpathTest, TheMusicChangesTrackAtMostEveryHalfMinute) {
  Start();
  Open({"BtnWendary", "Play"});
  const std::vector<std::string> first = driver->audio.AudibleLoops();
  ASSERT_EQ(first.size(), 1u);
  Open({"Pause", "ToMenu", "Header/Back", "Header/Back", "Header/Back", "BtnWendary"});
  driver->Wait(25);
  EXPECT_EQ(driver->audio.AudibleLoops(), first);
  TapAndSettle("Play");
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(testing::Ne(first[0])));
}

TEST_F(BallpathTest, TheBackKeyOnTheHomeScreenOffersToQuit) {
  Start();
  TapAndSettle("BtnWendary");
  driver->Press(Key::Back);
  driver->Wait(1);
  driver->Tap("Yes");
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(BallpathTest, RatingOpensTheStoreAndIsNotAskedForAgain) {
  options.settings.storeDetailsUrl = "https://store.example/app?id=";
  Start();
  TapAndSettle("BtnWendary");
  auto& asker = NewNode("Asker").Add<ShowRateDialog>();
  asker.Show();
  driver->Wait(1);
  Open({"Yes", "Rate"});
  EXPECT_THAT(driver->system.openedUrls,
              testing::Contains("https://store.example/app?id=org.dozen.puzzles").Times(2));
  asker.Show();
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("Yes"));
}

TEST_F(BallpathTest, TheDevelopersShortCutsAddHintsAndOpenLevels) {
  Give("prompt", 2);
  Start();
  TapAndSettle("BtnWendary");
  auto& shortCuts = NewNode("Development").Add<DevelopmentOnly>();
  shortCuts.setBalance = shortCuts.unlockAllLevels = true;
  shortCuts.ruby = 5;
  TapAndSettle("Star");
  EXPECT_EQ(Stored("prompt"), 7);
  EXPECT_EQ(driver->TextOf("World_Item3/Progress"), "60/60");
}

}  // namespace

}  // namespace dozen::Wendary
