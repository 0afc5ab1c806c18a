// The screens before play.
#include "engine/scenes.h"
#include "games/klotski/play/content.h"
#include "tests/games/klotski/klotski_test.h"

namespace dozen::Klotski {
namespace {

TEST_F(KlotskiTest, TheEightiethStarOpensTheSecondWorld) {
  GivePassed(1, 27);
  // Level 27 counts one star and the 26 before it three each: 26 * 3 + 1 = 79, one short of what
  // the second world asks.
  options.preferences.emplace_back("unclock_bar_num_star_level_1_27", 1);
  Start();
  Open({"BtnKlotski", "World2"});
  EXPECT_EQ(driver->TextOf("Right/Text"), "79");
  EXPECT_EQ(driver->TextOf("World1/Progress"), "28/64");

  // A second star on the same level makes 80. The menus are entered afresh to show it.
  Prefs().SetInt("unclock_bar_num_star_level_1_27", 2);
  Open({"Header/Back", "BtnKlotski", "World2"});
  EXPECT_EQ(driver->TextOf("Header/Title"), "Advanced");
}

TEST_F(KlotskiTest, TheLevelScreenOpensOnTheNewestLevelAndTurnsItsPages) {
  GivePassed(1, 16);
  Start();
  Open({"BtnKlotski", "World1"});
  // With 16 levels passed the newest is 17, the first on the second of four pages of 16.
  EXPECT_EQ(driver->TextOf("PageIndex"), "2/4");
  EXPECT_EQ(driver->TextOf("Right/Text"), "48/192");
  EXPECT_TRUE(driver->CanTap("Level17"));
  EXPECT_FALSE(driver->CanTap("Level18"));

  // The swipe starts on a preview, whose bars must not take it.
  const Vec2 preview = driver->CentreOf("Level17/Frame/Preview/Bar_0");
  driver->Drag(preview, preview + Vec2{700, 0}, 20);
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("PageIndex"), "1/4");

  TapAndSettle("Shop");
  EXPECT_EQ(driver->TextOf("Pack2/Value"), "6000 coins");
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_TRUE(driver->CanTap("Level1"));
}

TEST_F(KlotskiTest, DamagedProgressIsLoggedAndTheRestStays) {
  GivePassed(1, 3);
  // One value is far out of range and the other is text where a number belongs.
  options.preferences.emplace_back("unclock_bar_unlocked_level_world_2", 2000000000);
  options.preferences.emplace_back("unclock_bar_num_star_level_1_2", std::string("three"));
  Start();
  TapAndSettle("BtnKlotski");
  EXPECT_TRUE(TakeLogged("unclock_bar_unlocked_level_world_2"));
  EXPECT_TRUE(TakeLogged("unclock_bar_num_star_level_1_2"));
  // Three levels of three stars make 9, and the unreadable one counts for nothing.
  EXPECT_EQ(driver->TextOf("Right/Text"), "6");
}

TEST_F(KlotskiTest, TheTitleScreenSwitchesTheSoundAndLeadsToTheWorlds) {
  Start();
  Scenes::Load(kHomeScene);
  driver->Wait(1);
  driver->Paint();
  Open({"Sound", "Play"});
  // The default is 1, so a 0 can only have been stored by the tap.
  EXPECT_EQ(Prefs().GetInt("sound_enabled", 1), 0);
  EXPECT_EQ(driver->Scene(), "SelectWorld");
}

}  // namespace
}  // namespace dozen::Klotski
