// The intros, the guided game, the menus and the small windows.
#include "engine/scenes.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/input_manager.h"
#include "games/blocks/play/small_components.h"
#include "games/blocks/play/small_windows.h"
#include "games/blocks/scenes/scenes.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "tests/games/blocks/blocks_test.h"

namespace dozen::blocks {
namespace {

using platform::RecordedCall;
using testing::ElementsAre;

class BlocksWindows : public BlocksTest {
 protected:
  static std::string_view Top() { return GameController::instance()->TopName(); }

  // Fills row 2 in six drops: column 1, five cells around column 4 (2 to 6), then 0, 7, 8 and 9
  // singly, so 1 + 5 + 4 = 10. It needs the guide freshly opened and ends with the column lesson
  // ready to play.
  void FinishRowLesson() {
    DropAndSettle(0, {2, 1});
    DropAndSettle(0, {2, 4});
    for (const int column : {0, 7, 8, 9}) DropAndSettle(0, {2, column});
    EXPECT_TRUE(driver->Sees("txt-help2") && driver->Sees("txt-help3"));
    driver->Wait(2);
  }

  // Starts as a new player, since the guide is not offered to one who has had it. The two taps on
  // Ok pass the introduction.
  void OpenGuide() {
    Start();
    Enter();
    Open({"Ok", "Ok"});
  }
};

TEST_F(BlocksWindows, TheGuidedGameTeachesARowAndAColumnAndIsOfferedOnce) {
  OpenGuide();
  EXPECT_THAT(Tray(), ElementsAre("Dot", "Across5", "Down2"));
  EXPECT_FALSE(driver->CanTap("objcontainer2") || driver->CanTap("objcontainer3"));
  // The cell is free but lies outside the lesson's row, so the guide refuses the drop and the
  // board stays empty.
  Drop(0, {5, 5});
  EXPECT_EQ(FilledCells(), 0);
  FinishRowLesson();

  EXPECT_THAT(Tray(), ElementsAre("Down2", "Down5", "Down3"));
  // The lesson decides which shape may be picked up; the first place has to wait for its turn.
  EXPECT_FALSE(driver->CanTap("objcontainer1"));
  EXPECT_TRUE(driver->Sees("txt-help4"));
  // For a whole cycle, only this lesson's hand moves: one way, to the column.
  const Node& hand = *driver->Find("img-hand");
  // Twenty glances 0.2 s apart watch the hand for 4 s. A second hand animation still running from
  // the row lesson would pull it down between two of them.
  for (int glance = 0; glance < 20; ++glance) {
    const float height = hand.Position().y;
    driver->Wait(0.2);
    EXPECT_GE(hand.Position().y, height);
  }
  EXPECT_LT(glm::distance(Driver::PixelOf(hand), driver->CentreOf("Block_1_2")), 1);

  // These drops fill column 2 from the top: Down3 around row 1 (0 to 2), Down2 from row 3 (3 and
  // 4) and Down5 around row 7 (5 to 9).
  DropAndSettle(2, {1, 2});
  DropAndSettle(0, {3, 2});
  DropAndSettle(0, {7, 2});
  // The pause comes right after the last drop, so the closing window has to wait for Continue.
  // Meanwhile the lost focus must not save the guided board as a game.
  driver->Tap("paused");
  driver->Wait(2);
  driver->Background();
  driver->Foreground();
  EXPECT_FALSE(Prefs().HasKey("GameData"));
  EXPECT_FALSE(driver->CanTap("Restart"));
  TapAndSettle("Continue");
  EXPECT_EQ(Top(), "Classic_HelpIntro_3");
  TapAndSettle("Ok");
  EXPECT_EQ(Score(), 0);
  EXPECT_TRUE(driver->CanTap("paused"));

  // The guide counts as done, so the next visit opens straight on the board.
  Leave();
  Enter();
  EXPECT_EQ(Top(), "GamePlay");
}

TEST_F(BlocksWindows, AFingerThatCopiesTheHandFinishesTheGuidedGame) {
  options.hasTouchScreen = true;
  OpenGuide();
  // The hand rests on the shape before it sets off, and on the cell when it has arrived.
  for (int move = 0; move < 12 && Top() == "GamePlay_help"; ++move) {
    // Waits up to 60 x 0.1 = 6 s for the hand, which also rests out of sight between its rounds.
    for (int glance = 0; glance < 60 && !driver->Sees("img-hand/Hand"); ++glance) driver->Wait(0.1);
    // The guide may have ended during the wait, and then there is no hand left to follow.
    if (Top() != "GamePlay_help") break;
    const Node& hand = *FindNode("img-hand");
    // Kept as a value because the hand moves on. After 3.6 s the same node stands on the target
    // cell, and the drag runs between the two points.
    const Vec2 from = Driver::PixelOf(hand);
    driver->Wait(3.6);
    driver->Drag(from, Driver::PixelOf(hand));
    ASSERT_GT(FilledCells(), 0) << "the drop was refused";
    EXPECT_FALSE(driver->Sees("img-hand/Hand"));
  }
  EXPECT_EQ(Top(), "Classic_HelpIntro_3");
}

TEST_F(BlocksWindows, TheGuidedGamesHandRestsUnderThePauseMenu) {
  OpenGuide();
  // Looks every 0.1 s and stops at the first sight of the hand, so true says nothing about how
  // long it stays.
  const auto handSeen = [this](double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (driver->Sees("img-hand/Hand")) return true;
      driver->Wait(0.1);
    }
    return false;
  };
  ASSERT_TRUE(handSeen(6));
  driver->Tap("paused");
  driver->Wait(0.5);
  EXPECT_FALSE(handSeen(10)) << "for two rounds of it";
  TapAndSettle("Continue");
  EXPECT_TRUE(handSeen(6));
}

TEST_F(BlocksWindows, AGapThatNoLessonShapeFillsBringsASingleCell) {
  OpenGuide();
  FinishRowLesson();
  // Down3 around row 2 and Down5 around row 7 cover rows 1 to 3 and 5 to 9. The gaps at rows 0 and
  // 4 are one cell high, too small for Down2, so single cells must come for them.
  DropAndSettle(2, {2, 2});
  DropAndSettle(1, {7, 2});
  DropAndSettle(2, {0, 2});
  DropAndSettle(2, {4, 2});
  driver->Wait(1.5);
  EXPECT_EQ(Top(), "Classic_HelpIntro_3");
}

TEST_F(BlocksWindows, EachModeIsIntroducedOnce) {
  Start();
  Enter();
  // Skipping the first introduction leads to a normal game without the guide.
  TapAndSettle("Skip");
  const struct {
    GameMode mode;
    const char *intro, *key;
  } modes[] = {{GameMode::timer, "timerModeIntroScreen", "Timer_playedBefore"},
               {GameMode::plus, "PlusModeIntroScreen", "Plus_playedbefore"},
               {GameMode::bomb, "BombModeIntroScreen", "Bomb_playedbefore"}};
  for (const auto& [mode, intro, key] : modes) {
    Open({"paused", "Modes", NameOf(mode)});
    EXPECT_EQ(Top(), intro);
    // The mode is marked as introduced while its window is still open, so leaving before Ok would
    // not bring it again.
    EXPECT_EQ(Prefs().GetInt(key), 1);
    driver->Paint();
    TapAndSettle("Ok");
    EXPECT_EQ(GamePlay::GamePlayMode(), mode);
    EXPECT_FALSE(driver->Sees("MainScreen"));
    Open({"paused", "Modes", NameOf(mode)});
    EXPECT_EQ(Top(), "GamePlay");
  }
}

TEST_F(BlocksWindows, ThePauseMenuAsksForAnAdvertAndWorksTheSwitches) {
  options.preferences = {{"music_enabled", 0}};
  StartAsRegular();
  Enter();
  EXPECT_TRUE(driver->audio.AudibleLoops().empty());
  // Empties the record, so that the exact comparison below sees just the calls made from opening
  // the menu on.
  driver->host.TakeCalls();
  TapAndSettle("paused");

  const Vec2 music = driver->CentreOf("Music/Toggle");
  // The switch also works by dragging: the finger goes from 40 left of its middle to 3 right of
  // it, and the music comes on.
  driver->Drag(music - Vec2{40, 0}, music + Vec2{3, 0});
  driver->Wait(1);
  EXPECT_THAT(driver->audio.AudibleLoops(), ElementsAre(testing::HasSubstr("tiles")));
  driver->Tap("Sound/Toggle");
  // The default is 1, so a key that was not written would fail here.
  EXPECT_EQ(Prefs().GetInt("sound_enabled", 1), 0);

  driver->Tap("paused");
  // At 0.4 s the menu is still going away and touches are off. By 0.6 s a single advert call has
  // been made for the whole visit.
  driver->Wait(0.4);
  EXPECT_FALSE(InputManager::instance()->isTouchAvailable() || driver->CanTap("paused"));
  driver->Wait(0.2);
  EXPECT_THAT(driver->host.calls, ElementsAre(RecordedCall{"ShowInt", {"GamePauseEliminate"}}));

  Open({"paused", "SettingContent/Coins", "Ok"});
  EXPECT_EQ(Top(), "GamePlay");
  Open({"paused", "Modes", "settings", "Home"});
  EXPECT_EQ(driver->Scene(), "Home");
  EXPECT_THAT(driver->audio.AudibleLoops(), testing::Each(testing::Not(testing::HasSubstr("tiles"))));
}

TEST_F(BlocksWindows, TheModeMenuQuitsTheAppOnlyOnceThatIsConfirmed) {
  StartAsRegular();
  Enter();
  // Close takes back the first Quit, and the second one merely opens the question again. The app
  // quits with Ok alone.
  Open({"paused", "Modes", "Quit", "Close", "Quit"});
  EXPECT_FALSE(driver->HasQuit());
  TapAndSettle("Ok");
  EXPECT_TRUE(driver->HasQuit());
}

TEST_F(BlocksWindows, AModeMenuThatOpensWithTheSceneGoesStraightToTheBoard) {
  Start();
  // The scene is built first because the menu is hung into its Canvas.
  const auto build = [] {
    BuildMainScene();
    Instantiate("UIScreens/MainScreen", FindNode("Canvas"));
  };
  LoadTestScene(build, "blocks");
  EXPECT_EQ(Top(), "Classic_HelpIntro");
  driver->Wait(0.2);
  EXPECT_EQ(Top(), "GamePlay");
  EXPECT_FALSE(driver->Sees("MainScreen"));
}

TEST_F(BlocksWindows, TheSmallWindowsCloseByEitherButton) {
  StartAsRegular();
  Enter();
  for (const std::string_view window : {Window::kRating, Window::kMessage, Window::kStore}) {
    for (const char* button : {"Ok", "Close"}) {
      // Closing removes the window, so it is spawned afresh for each button.
      GameController::instance()->SpawnUIScreen(window);
      driver->Wait(0.5);
      TapAndSettle(button);
      EXPECT_EQ(Top(), "GamePlay");
      EXPECT_FALSE(driver->Sees(window));
    }
  }
}

TEST_F(BlocksWindows, ARatingButtonClicksAndItsTouchIsAnnounced) {
  StartAsRegular();
  Enter();
  Node& node = FindNode("Canvas")->AddChild("Rate").SetSize(100);
  // The button has to be handed to the component here, as this node is put together by hand.
  node.Add<RateButton>().btnRate = node.Add<Button>();
  std::string touches;
  InputManager::instance()->OnTouchDownEvent.Connect(node, [&touches](Vec2) { touches += "down "; });
  InputManager::instance()->OnTouchUpEvent.Connect(node, [&touches](Vec2) { touches += "up"; });
  driver->Wait(0.1);
  // Drops the sounds of entering the game, so that the first entry afterwards is the click.
  driver->audio.played.clear();
  driver->Tap("Rate");
  EXPECT_THAT(driver->audio.played.at(0).file, testing::HasSubstr("click"));
  EXPECT_EQ(touches, "down up");
}

TEST_F(BlocksWindows, VeryTallScreensMoveTheHeaderAndKeepTheBoardInView) {
  options.settings.screen = {1080, 2400};
  StartAsRegular();
  Enter("hexaShape");
  // The f suffix matters: the field is a float, and 0.63 as a double would not compare equal to
  // it.
  EXPECT_EQ(FindNode("Canvas")->Get<Canvas>().matchWidthOrHeight, 0.63f);
  EXPECT_EQ(FindNode("paused")->Position().y, -66);
  EXPECT_EQ(FindNode("BlockBoard")->Scale().x, 0.8f);
  EXPECT_GT(FindNode("BlockBoard/Back")->ScreenRect().min.x, 0);
  PlayOneMove(Care::Tidy);
}

TEST_F(BlocksWindows, TheDevelopersAidsSaveTheScreenAndEraseThePreferences) {
  options.settings.screen = {108, 192};
  options.preferences = {{"IsDebug", 1}, {"captureIndex", 4}};
  StartAsRegular();
  Enter();
  driver->Press(Key::C);
  // The index before the capture names the file, 4 for IMG4.PNG, and then moves on to 5. The
  // picture is twice as wide as the screen, 2 x 108 = 216.
  EXPECT_EQ(platform::DecodeImage(Device::Current().data.Read("IMG4.PNG").value())->width, 216);
  EXPECT_EQ(Prefs().GetInt("captureIndex"), 5);

  // Adding the component to a scene is enough; the preferences are gone within 0.1 s.
  NewNode("Eraser").Add<DeletAllPrefs>();
  driver->Wait(0.1);
  EXPECT_TRUE(Prefs().All().empty());
}

}  // namespace
}  // namespace dozen::blocks
