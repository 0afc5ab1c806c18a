// A player whose progress cannot be saved is told so.
#include <gmock/gmock.h>

#include "engine/device.h"
#include "tests/fixtures/read_only_folder.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using testing::HasSubstr;

class SavingWatch : public PlayerTest {
 protected:
  // Lets half a second pass first, so that a sheet has time to open. The name is checked before
  // the text, so TextOf is asked only when there is a sheet, and comparing with title tells this
  // notice from another sheet.
  bool SeesTheNotice() {
    driver->Wait(0.5);
    return driver->Sees("Sheet") && driver->TextOf("Sheet/Content/Title").starts_with(title);
  }

  std::string title = "Progress cannot be saved";
};

TEST_F(SavingWatch, AFolderThatCannotBeWrittenIsToldOnceAndTheWritesAreTriedAgain) {
  Start();
  Quit();
  const std::string folder = options.settings.dataDir;
  {
    // Lives until the block closes, so the taps inside meet a folder that cannot be written and
    // the steps after the block no longer do.
    const fixtures::ReadOnlyFolder readOnly(folder);
    StartAsNewPlayer();
    EXPECT_FALSE(SeesTheNotice());
    const int sound = Prefs().GetInt("sound_enabled", 1);
    driver->Tap("BtnSound");
    ASSERT_TRUE(SeesTheNotice());
    EXPECT_THAT(driver->TextOf("Sheet/Content/Message"), HasSubstr("The folder " + folder + " cannot be"));
    driver->Tap("Sheet/Content/Confirm");
    driver->Tap("BtnSound");
    // With the tap that raised the notice this is the third change, an odd number, so the setting
    // must end up different from sound.
    driver->Tap("BtnSound");
    driver->Wait(5);
    EXPECT_FALSE(SeesTheNotice());
    EXPECT_TRUE(TakeLogged("Cannot store the preferences"));
    EXPECT_NE(Prefs().GetInt("sound_enabled", 1), sound);
  }
  // Going to the background saves at once, rather than at the next try, a few seconds later.
  driver->Background();
  driver->Foreground();
  const int chosen = Prefs().GetInt("sound_enabled", 1);
  RestartAfterAKill();
  EXPECT_EQ(Prefs().GetInt("sound_enabled", 1), chosen);
}

TEST_F(SavingWatch, TheNoticeReadsInTheDisplayLanguage) {
  options.settings.language = platform::Language::Chinese;
  // SeesTheNotice compares with this member, so it has to change along with the language.
  title = "进度无法保存";
  Start();
  Quit();
  const fixtures::ReadOnlyFolder readOnly(options.settings.dataDir);
  StartAsNewPlayer();
  driver->Tap("BtnSound");
  ASSERT_TRUE(SeesTheNotice());
  EXPECT_THAT(driver->TextOf("Sheet/Content/Message"), HasSubstr("无法写入文件夹"));
  TakeLogged("Cannot store the preferences");
  Quit();
}

}  // namespace
}  // namespace dozen
