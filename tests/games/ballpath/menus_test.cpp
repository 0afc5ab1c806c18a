// The screens before play, and the music.
#include "games/ballpath/play/development_only.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/rating.h"
#include "games/ballpath/rules/const.h"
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
  // The stored number counts the levels won, which is also the index of the highest open level: 59
  // leaves just the sixtieth to win, and winning it makes the progress read 60/60.
  Give("unlocked_level_Classic_0", 59);
  Start();
  OpenLevel({LevelMode::Classic, 0, 59});
  SolveLevel();
  Open({"Next", "Header/Back"});
  EXPECT_EQ(driver->TextOf("World_Item/Progress"), "60/60");
  EXPECT_FALSE(driver->Sees("World_Item1/Lock"));
  Open({"Header/Back", "Star"});
  // Progress keys carry the mode's name, so winning the Classic world must leave the Star world of
  // the same number locked.
  EXPECT_TRUE(driver->Sees("World_Item1/Lock"));

  // Play goes on in the mode last played, in the world that has just opened.
  Open({"Header/Back", "Play"});
  // Looking at the Star list did not change the mode, since no Star level was opened. World 1,
  // level 0 is the first level of the second world, because ids count from zero while titles count
  // from one.
  EXPECT_EQ(Prefs::Current(), (LevelId{LevelMode::Classic, 1, 0}));
  EXPECT_EQ(driver->TextOf("WorldName"), "Junior");
  EXPECT_EQ(driver->TextOf("Bar/Title"), "Level 1");
}

TEST_F(BallpathTest, PlayNeverOpensALockedLevel) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> progress;
    LevelId opens;
  };
  std::vector<std::pair<std::string, int>> allWon;
  for (int world = 0; world < Const::NUMWORLD; ++world) {
    allWon.emplace_back(fmt::format("unlocked_level_Star_{}", world), Const::NUMLEVEL);
    allWon.emplace_back(fmt::format("unlock_world_Star_{}", world), 1);
  }
  // One past the last world index, as if play had moved on after the final win. Play must fall
  // back to world 3, level 59.
  allWon.emplace_back("continue_play_world", Const::NUMWORLD);
  // A stored position is a wish that the open levels limit. World 1 is still locked in the first
  // case, so Play takes world 0 at its highest open level, 12. In the second, level 30 is asked
  // for but 5 is the highest open.
  const Case cases[] = {
      {"a locked world",
       {{"continue_play_world", 1}, {"unlocked_level_Star_0", 12}},
       {LevelMode::Star, 0, 12}},
      {"a level past the open ones",
       {{"continue_play_level", 30}, {"unlocked_level_Star_0", 5}},
       {LevelMode::Star, 0, 5}},
      {"past the very last level", allWon, {LevelMode::Star, 3, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseANewDataFolder();
    // Assigning the whole map drops whatever the options held before, so a case starts from this
    // one key.
    options.preferences = {{"Rated", 1}};
    for (const auto& [key, value] : c.progress) Give(key, value);
    Start();
    Open({"BtnWendary", "Play"});
    EXPECT_EQ(Prefs::Current(), c.opens);
  }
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
  // The gift's size is readable but the time of leaving is not, so no absence can be measured and
  // the last check expects no hints credited.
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
  // Together with the settling of the taps above, this passes the half minute. The loop still
  // stays the same until the next screen is entered, which is what the tap on Play does.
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
  // Both taps open the store, with the app's id appended to the configured prefix. After that,
  // showing the dialog again must bring up no buttons.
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
  // The balance is added to and not overwritten: 2 stored hints and 5 from the short cut make 7.
  EXPECT_EQ(Stored("prompt"), 7);
  EXPECT_EQ(driver->TextOf("World_Item3/Progress"), "60/60");
}

}  // namespace

}  // namespace dozen::Wendary
