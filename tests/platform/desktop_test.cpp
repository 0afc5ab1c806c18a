/*
 * Exercises notifications, sharing, the opening of addresses and sound as the desktop provides
 * them. Most tests use a scripted system for the clock and the clipboard, and collect in told what
 * the player would see. The address and loop tests run a real script and real SDL audio instead;
 * that work goes on outside the test's own thread, so they wait for its traces in the temporary
 * folder.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/recording.h"
#include "tests/fixtures/log_capture.h"
#include "tests/fixtures/temp_dir.h"

namespace dozen::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has no time limit, so pass only a condition that is sure to come true when the code under test
// works.
void WaitUntil(const std::function<bool()>& condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class Desktop : public testing::Test {
 protected:
  std::unique_ptr<Notifications> OpenNotifications() {
    return MakeDesktopNotifications(folder, system, tell);
  }

  fixtures::TempDir dir;
  fixtures::LogCapture log;
  DataFolder folder{dir.Path()};
  ScriptedSystem system;
  std::vector<std::string> told;
  TellPlayer tell = [this](const std::string& title, const std::string& text) {
    told.push_back(title + ": " + text);
  };
};

TEST_F(Desktop, NotificationsOutliveARestartAndShowOnceWhenDue) {
  auto notifications = OpenNotifications();
  notifications->Schedule({300, "Late", "c"});
  notifications->Schedule({200, "Due", "b"});
  notifications->Schedule({100, "Missed", "a"});

  system.localSeconds = 150;
  // The new object is built before the old one is destroyed, so the schedule must already be on
  // disk by now and cannot wait for a destructor. At 150 the notification due at 100 has been
  // missed and is dropped, not shown late.
  notifications = OpenNotifications();
  notifications->Poll();
  EXPECT_THAT(told, IsEmpty());

  // A notification is due at its exact second, not only after it.
  system.localSeconds = 200;
  notifications->Poll();
  notifications = OpenNotifications();
  notifications->Poll();
  EXPECT_THAT(told, ElementsAre("Due: b"));

  notifications->CancelAll();
  notifications = OpenNotifications();
  // The clock moves on only after reopening. Otherwise the one due at 300 would be dropped as
  // missed, and a cancel that did nothing would go unnoticed.
  system.localSeconds = 400;
  notifications->Poll();
  EXPECT_THAT(told, ElementsAre("Due: b"));
}

TEST_F(Desktop, ADamagedScheduleIsMovedAside) {
  // The first entry is well formed, but the word in the second is enough to have the whole file
  // set aside.
  folder.Write("notifications.json", R"([{"due": 0, "title": "a", "text": "b"}, {"due": "soon"}])");
  OpenNotifications()->Poll();
  EXPECT_THAT(told, IsEmpty());
  EXPECT_TRUE(folder.Exists("notifications.json.damaged"));
}

TEST_F(Desktop, SharingCopiesOnlyARealTextAndSaysWhereThePictureIs) {
  const std::string path = folder.PathOf("screenshot.png");
  MakeDesktopShareChooser(system, Language::English, tell)->Share(ShareIntent::SendPicture(path, "Level 12"));
  folder.Write("screenshot.png", "picture");
  // The empty text must leave the clipboard as the first share filled it.
  MakeDesktopShareChooser(system, Language::Chinese, tell)->Share(ShareIntent::SendPicture(path, ""));
  EXPECT_EQ(system.clipboard, "Level 12");
  EXPECT_THAT(told, ElementsAre("Share: The text is on the clipboard.\nThe screenshot could not be saved.",
                                "分享: 截图已保存到\n" + path));
}

TEST_F(Desktop, AnAddressReachesTheOpenerUntouchedByAShell) {
  // Writing to one name and then renaming means that the .got file is complete as soon as it
  // exists. mv needs its full path because PATH will hold only the temporary folder.
  folder.Write("xdg-open", "#!/bin/sh\nprintf %s \"$1\" > \"$0.part\" && /bin/mv \"$0.part\" \"$0.got\"\n");
  std::filesystem::permissions(folder.PathOf("xdg-open"), std::filesystem::perms::owner_all);
  const std::string searchPath = std::getenv("PATH");
  setenv("PATH", dir.Path().c_str(), 1);
  const std::string url = "https://example.org/?a=$(b) c;'d";
  const auto desktop = MakeDesktopSystem();
  EXPECT_FALSE(desktop->OpenUrl("file:///etc/passwd"));
  const bool opened = desktop->OpenUrl(url);
  // Restored before the assertion, which would leave the test early on failure.
  setenv("PATH", searchPath.c_str(), 1);

  ASSERT_TRUE(opened);
  WaitUntil([&] { return folder.Exists("xdg-open.got"); });
  EXPECT_EQ(folder.Read("xdg-open.got"), url);
}

TEST_F(Desktop, ALoopReachesTheSoundDevice) {
  // A header for mono 16-bit sound at 44100 Hz, and a tenth of a second of one level.
  using namespace std::string_literals;
  // 44100 samples of 2 bytes give 8820 bytes for a tenth of a second. The s suffix keeps the zero
  // bytes, at the first of which a plain literal would end.
  folder.Write(
      "tone.wav",
      "RIFF\x98\x22\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\x74\x22\0\0"s +
          std::string(8820, 'U'));
  EXPECT_DOUBLE_EQ(WavSeconds(folder.PathOf("tone.wav")), 0.1);
  EXPECT_EQ(WavSeconds(folder.PathOf("missing.wav")), 0);

  // SDL's disk driver writes the sound to a file instead of a device. Both variables must be set
  // before the output is opened.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", folder.PathOf("heard.raw").c_str(), 1);
  {
    const auto audio = OpenAudioOutput();
    audio->Play(folder.PathOf("missing.wav"), 1, false);
    const VoiceId voice = audio->Play(folder.PathOf("tone.wav"), 1, true);
    const auto heard = [&] { return folder.Read("heard.raw").value_or(""); };
    // One pass gives 8820 bytes, so three passes without a gap prove that the sound loops.
    WaitUntil([&] { return heard().ends_with(std::string(3 * 8820, 'U')); });
    audio->Stop(voice);
    WaitUntil([&] { return heard().ends_with('\0'); });
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("missing.wav")));
}

TEST_F(Desktop, WithNoSoundDeviceTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "none-at-all", 1);
  {
    const auto audio = OpenAudioOutput();
    // Without a device a voice can still be started and paused, and the absent file brings no
    // warning.
    audio->SetPaused(audio->Play("any.wav", 1, true), true);
    audio->Suspend(true);
  }
  EXPECT_THAT(log.infos, ElementsAre(HasSubstr("without sound")));
  EXPECT_THAT(log.warnings, IsEmpty());
}

}  // namespace
}  // namespace dozen::platform
