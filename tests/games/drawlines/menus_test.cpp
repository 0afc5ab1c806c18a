// The screens around play, the progress file and the ways out.
#include "engine/assets.h"
#include "engine/scenes.h"
#include "engine/ui/slider.h"
#include "games/drawlines/play/small_components.h"
#include "services/config.h"
#include "services/level_controller.h"
#include "tests/games/drawlines/drawlines_test.h"

namespace dozen::DrawLines {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(DrawLinesTest, EveryScreenIsReachedAndLeftAndTheMusicStaysBehind) {
  Start();
  TapAndSettle("BtnDrawline");
  EXPECT_FALSE(Saved(8, 1).isLocked);
  EXPECT_EQ(driver->TextOf("Mission-8/Title"), "Master");
  // The starts are counted before the tour of the screens. An equal count afterwards, with one
  // audible loop, shows that the music plays on through the scene changes and is neither restarted
  // nor doubled.
  const int starts = Heard("drift");
  for (const char* screen : {"Main", "HowToPlay", "Options"}) {
    TapAndSettle(screen);
    EXPECT_EQ(driver->Scene(), screen);
    if (std::string_view(screen) == "HowToPlay") {
      EXPECT_THAT(driver->TextOf("Rule1/Text"), testing::EndsWith("Together the lines fill every cell."))
          << "every level needs the whole grid";
    }
    driver->Paint();
    driver->Press(Key::Back);
    driver->Wait(1);
  }
  EXPECT_EQ(Heard("drift"), starts);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(testing::HasSubstr("drift")));

  TapAndSettle("Header/Back");
  EXPECT_EQ(driver->Game(), "hub");
  // The node that carries the music outlives the game's own scenes, so it has to be removed on the
  // way to the hub or the music would go on there.
  EXPECT_EQ(FindNode("AudioSources"), nullptr);
}

TEST_F(DrawLinesTest, TheSlidersSetTheVolumes) {
  Start();
  // A tap lands on the middle of the slider, which sets the effects to the 0.5 expected below.
  Open({"BtnDrawline", "Options", "Effects/Slider"});
  const Vec2 music = driver->CentreOf("Music/Slider");
  // The drag ends at the left edge of the screen, beyond the slider, so the value stops at its
  // lowest and the music is no longer audible.
  driver->Drag(music, {0, music.y});
  EXPECT_THAT(driver->audio.AudibleLoops(), IsEmpty());

  // Going out to the hub and in again shows that the volume outlasts the screen that set it. The
  // sound of the last tap is the one measured.
  Open({"Header/Back", "Header/Back", "BtnDrawline", "Mission-3"});
  EXPECT_NEAR(driver->audio.played.back().volume, 0.5, 0.01);
  Open({"Header/Back", "Options"});
  EXPECT_NEAR(driver->Find("Effects/Slider")->Get<Slider>().Value(), 0.5, 0.01);
}

TEST_F(DrawLinesTest, AResetLocksTheLevelsAndTheCardsSaySo) {
  Start();
  OpenLevel(4, 1);
  Solve();
  Open({"Card/Menu", "Header/Back"});
  EXPECT_THAT(driver->TextOf("Mission-4/Progress"), testing::EndsWith(" 1/50"));
  TapAndSettle("Mission-4");
  EXPECT_TRUE(IsMarkedCurrent(2));
  // Declining comes first and must leave level 2 open, so the reset is known to come from the Yes
  // button alone.
  Open({"Header/Back", "Options", "Reset", "NoButton"});
  EXPECT_FALSE(Saved(4, 2).isLocked);
  Open({"Reset", "YesButton", "Header/Back"});
  // Level 1 stays open after a reset, as the mission could not be started again otherwise, but its
  // stars are gone.
  EXPECT_EQ(Saved(4, 1), (LevelData{1, false, StarsNumber::ZERO}));
  EXPECT_EQ(LevelController::GetMaxLevel(6), 2);  // The best level ever reached is kept.
  EXPECT_THAT(driver->TextOf("Mission-4/Progress"), testing::EndsWith(" 0/50"));
  TapAndSettle("Mission-4");
  EXPECT_FALSE(driver->CanTap("Level-2"));
  EXPECT_TRUE(IsMarkedCurrent(1));
  EXPECT_FALSE(IsMarkedCurrent(2));
}

TEST_F(DrawLinesTest, TheDebugFlagOpensTheShownTableForGood) {
  // The flag has to be among the preferences before Start, which launches the game with them.
  options.preferences.emplace_back("IsDebug", 1);
  Start();
  OpenLevel(4, 1);
  EXPECT_TRUE(Saved(4, 50).isLocked);  // Nothing is saved before a solve.
  Solve();
  // The solve writes the progress with the whole shown mission open. Mission 5 was not on screen,
  // so its second level stays locked.
  EXPECT_FALSE(Saved(4, 50).isLocked);
  EXPECT_TRUE(Saved(5, 2).isLocked);
}

TEST_F(DrawLinesTest, DamagedProgressIsLoggedAndMovedAside) {
  // This best level contradicts the fresh progress made below, so the last checks can tell which
  // of the two the screens follow.
  options.preferences.emplace_back("six_six_level", 3);
  Start();
  // The damage is done after the start but before the game is entered, so entering it is what
  // meets the bad file.
  Device::Current().data.Write(DataManager::fileName, "not a list");
  TapAndSettle("BtnDrawline");
  EXPECT_TRUE(TakeLogged("Exception : "));
  // The unreadable text is kept under a second name, so starting afresh does not destroy what was
  // there.
  EXPECT_EQ(Device::Current().data.Read("drawlines-data.bin.damaged"), "not a list");
  EXPECT_THAT(driver->TextOf("Mission-3/Progress"), testing::EndsWith(" 0/50"));
  EXPECT_FALSE(Saved(3, 1).isLocked);
  // The cards and the table follow the levels that are open, whatever best level the preferences hold.
  EXPECT_THAT(driver->TextOf("Mission-4/Progress"), testing::EndsWith(" 0/50"));
  TapAndSettle("Mission-4");
  EXPECT_TRUE(IsMarkedCurrent(1));
  EXPECT_FALSE(driver->CanTap("Level-2"));
}

TEST_F(DrawLinesTest, AMissingMissionCanBeLeftAndKeepsItsProgress) {
  Start();
  OpenLevel(4, 1);
  Solve();
  Restart();
  // Overriding with no content makes the mission's file count as missing, while the progress saved
  // for it is still there.
  Assets::Override(MissionPath(4), std::nullopt);
  Open({"BtnDrawline", "Mission-4"});
  EXPECT_TRUE(driver->Sees("Notice"));
  // Solving a level of another mission writes the progress file again. Mission 4 must go through
  // that write with its three stars, although its levels could not be read.
  Open({"Header/Back", "Mission-5", "Level-1"});
  Solve();
  EXPECT_TRUE(TakeLogged("Mission-4 cannot be read"));
  EXPECT_EQ(Saved(4, 1).starsLevel, StarsNumber::THREE);
}

TEST_F(DrawLinesTest, TheBackKeyOnTheMissionScreenGoesByTheChannel) {
  Start();
  Open({"BtnDrawline", "Footer/Exit"});
  // The calls recorded so far are discarded, so the checks below see only what the Back key
  // causes.
  driver->host.TakeCalls();
  // The first press only closes the open prompt. The second finds the bare screen and hands the
  // exit over to the host.
  driver->Press(Key::Back);
  driver->Wait(1);
  EXPECT_FALSE(driver->Sees("Quit"));
  EXPECT_THAT(driver->host.TakeCalls(), IsEmpty());
  driver->Press(Key::Back);
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(RecordedCall{"DoExit", {1}}));

  Restart();
  TapAndSettle("BtnDrawline");
  // The channel is changed while the screen is already open, so the key must go by the value at
  // the time of the press. On this channel the game quits by itself.
  Config::SharedConfig().ChannelString = "other";
  driver->Press(Key::Back);
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(DrawLinesTest, TheExitButtonsNeedTheStoreAccountAndAskBeforeQuitting) {
  options.settings.appId = "org.dozen.vivo";
  Start();
  driver->host.loggedIn = false;
  // Without an account the exit button asks the host for a login and the prompt does not appear.
  Open({"BtnDrawline", "Footer/Exit"});
  EXPECT_FALSE(driver->Sees("Quit"));
  EXPECT_EQ(driver->host.TakeCalls().back().method, "loginVivoAccount");

  driver->host.loggedIn = true;
  // Answering No must leave the prompt usable, so Quit is tapped a second time before the Yes that
  // ends the game.
  Open({"Footer/Exit", "Quit", "NoButton", "Quit"});
  driver->Tap("YesButton");
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(DrawLinesTest, ALogoLeadsToTheTitleScreen) {
  Start();
  LoadTestScene([] { NewNode("Logo").Add<Logo>(); }, "drawlines");
  // The two waits bracket the change of scene: it must come later than 4.5 seconds and no later
  // than about 5.5.
  driver->Wait(4.5);
  EXPECT_NE(driver->Scene(), "Main");
  driver->Wait(1);
  EXPECT_EQ(Scenes::Active().path, "DrawLines/Main");
}

}  // namespace
}  // namespace dozen::DrawLines
