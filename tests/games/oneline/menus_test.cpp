// Choosing worlds and levels, the save file, music and sharing.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "platform/share.h"
#include "services/music.h"
#include "tests/games/oneline/oneline_test.h"

namespace dozen::OneLine {
namespace {

TEST_F(OneLineTest, ANewPlayerHasFourLevelsOfTheFirstWorldAndNoFile) {
  Start();
  Open({"BtnOneLine"});
  EXPECT_EQ(driver->TextOf("World1/Button/ProgressText"), "0 / 50");
  EXPECT_TRUE(driver->Sees("World2/Button/Locked"));
  Open({"World1"});
  EXPECT_TRUE(driver->CanTap("Level4"));
  EXPECT_FALSE(driver->CanTap("Level5"));
  EXPECT_TRUE(driver->Sees("Level16/Hint"));
  EXPECT_FALSE(driver->Sees("Level15/Hint"));
  const std::vector<SeenObject> seen = driver->Tree();
  // The place of the badge is checked on three tiles whose levels give hints.
  for (const int level : {16, 28, 36}) {
    // As the player sees them: a number's box is the room that its text takes, not its node's.
    const auto rect = [&](std::string_view part) {
      const std::string path = fmt::format("/Level{}{}", level, part);
      // Paths are matched by their end, as the tree lists them from the root.
      const auto found =
          std::ranges::find_if(seen, [&](const SeenObject& object) { return object.path.ends_with(path); });
      // A part that is not shown becomes an empty rectangle, which overlaps nothing and so passes
      // the checks for being clear of it.
      return found == seen.end() ? Rect{} : found->rect;
    };
    const Rect badge = rect("/Hint");
    EXPECT_EQ(badge.Intersection(rect("")), badge) << level << ": the badge keeps within its tile";
    EXPECT_TRUE(badge.Intersection(rect("/Text")).IsEmpty()) << level << ": and clear of its number";
    EXPECT_TRUE(badge.Intersection(rect("/Locked/Icon")).IsEmpty()) << level << ": and of its lock";
  }
  // Looking around writes nothing; the file comes with the first thing worth saving.
  EXPECT_FALSE(platform::FileExists(SavePath()));
}

TEST_F(OneLineTest, TheTwentyFifthLevelOpensTheNextWorldForGood) {
  // One short of the 25 that the second world asks for.
  GivePassed({24});
  Start();
  Open({"BtnOneLine", "World2"});
  EXPECT_EQ(driver->TextOf("Content/Message"), "Pass the first 25 levels of Beginner to enter Junior.");
  driver->Press(Key::Back);
  Open({"World1"});
  // Level 16 has been passed, so its hints are no longer on offer.
  EXPECT_FALSE(driver->Sees("Level16/Hint"));
  // Level 27 stands in for the missing one: what opens the next world is how many levels are
  // passed, not which.
  Open({"Level27"});
  SolveLevel();

  // After a restart the progress comes from the file, so the world stays open.
  Restart();
  Open({"BtnOneLine"});
  EXPECT_EQ(driver->TextOf("World1/Button/ProgressText"), "25 / 50");
  Open({"World2", "Level1"});
  EXPECT_EQ(driver->TextOf("PackageName"), "Junior");
}

TEST_F(OneLineTest, EveryScreenLeadsBackAndEachSceneBringsTheNextTrack) {
  // A set, so hearing the same track in two scenes would leave fewer than three.
  std::set<int> tracks;
  const auto listen = [&] { tracks.insert(Music::instance()->currentType.value); };
  Start();
  OpenLevel(1, 1);
  listen();
  Open({"Header/Back", "Resume", "Header/Back", "Menu"});
  listen();
  Open({"Level1"});
  listen();
  EXPECT_THAT(tracks, testing::ElementsAre(1, 2, 3));

  Open({"Header/Back", "Content/Home", "World1"});
  // The first press goes from the levels to the worlds, and the second must not lead any further.
  for (int press = 0; press < 2; ++press) {
    driver->Press(Key::Back);
    driver->Wait(1);
    EXPECT_TRUE(driver->CanTap("World1"));
  }
  Open({"Header/Back"});
  EXPECT_EQ(driver->Scene(), "Home");
  // The game's own object must be gone once the hub is back.
  EXPECT_EQ(FindNode("GameMaster(Clone)"), nullptr);
}

TEST_F(OneLineTest, AnUnreadableFileIsMovedAsideAndTheHintsStay) {
  // Has to be written before Start, as the game reads it when it opens.
  platform::WriteFileAtomically(SavePath(), "not a record");
  // The count of hints is kept in the preferences too, and so outlives the damaged file.
  options.preferences = {{"prompt", 7}};
  Start();
  OpenLevel(1, 1);
  EXPECT_TRUE(TakeLogged("userInfo3.dat"));
  EXPECT_FALSE(platform::FileExists(SavePath()));
  SolveLevel();
  // The new file starts again from the win just made, with the 7 hints put back into it.
  EXPECT_EQ(Saved().levelcross[1], "0,1");
  EXPECT_EQ(Saved().totalhints, 7);
}

TEST_F(OneLineTest, SharesAScreenshotWithNoWords) {
  options.settings.screen = {270, 480};
  Start();
  Open({"BtnOneLine", "Share"});
  const std::string file = options.settings.dataDir + "/screenshot.png";
  ASSERT_EQ(driver->share.intents.size(), 1);
  // The image goes out as a file address, and the subject and text are sent along empty.
  EXPECT_THAT(driver->share.intents[0].extras,
              testing::ElementsAre(testing::Pair("EXTRA_STREAM", "file://" + file),
                                   testing::Pair("EXTRA_SUBJECT", ""), testing::Pair("EXTRA_TEXT", "")));
  // Decodes the file itself, to show that a real image of the screen's height was written.
  EXPECT_EQ(platform::DecodeImage(platform::ReadFile(file).value()).value().height, 480);
}

}  // namespace
}  // namespace dozen::OneLine
