// Drawing, undoing, hints and the result.
#include <gmock/gmock.h>

#include "games/oneline/play/hints.h"
#include "games/oneline/play/scenery.h"
#include "services/config.h"
#include "services/hints.h"
#include "tests/games/oneline/oneline_test.h"

namespace dozen::OneLine {
namespace {

using testing::ElementsAre;

// A kite: its top left way is one-way, and its waist is passed twice.
constexpr int kLeft = 81, kTop = 24, kRight = 87, kBottom = 144;
// The place of the waist in kKite, as ColorOf takes it.
constexpr int kWaist = 2;
// Six passes draw it: left, top, right, left, bottom, right, left. That makes seven numbers for
// the hints, with 1, 4 and 7 on the left point and 3 and 6 on the right one.
const std::vector<Ways> kKite = {{kLeft, kTop, 1, 1, 2},
                                 {kTop, kRight, 2},
                                 {kLeft, kRight, 0, 2, 0, "3_e,6_e"},
                                 {kLeft, kBottom, 4},
                                 {kBottom, kRight, 5}};

class OneLinePlay : public OneLineTest {
 protected:
  void OpenKite() {
    Start();
    // Replaces the second level, not the first, which has the demonstration with the hand.
    Assets::Override(LevelPath(1, 2), WriteLevel(kKite));
    OpenLevel(1, 2);
  }

  // Counts passes rather than ways, so the waist counts twice and a finished kite has 6.
  static int Passes() { return std::ssize(Figure().drawing().connetedPaths()); }
  static Color ColorOf(int way) { return Figure().node().GetAll<WaysUI>().at(way)->line->color; }
  static Vec2 HeadPosition() { return Figure().head->node().Position(); }

  // Positions are compared exactly, which works because labels sit right on the grid points. An
  // empty text means that no label shows there.
  static std::string LabelAt(int point) {
    for (const TextM* label : FindNode("TextManger")->GetAll<TextM>()) {
      if (label->node().IsActive() && label->node().Position() == GridManager::GetPosForGrid(point)) {
        return label->tm->text;
      }
    }
    return "";
  }

  int TimesHeard(std::string_view clip) {
    return std::ranges::count_if(driver->audio.played, [&](const auto& played) {
      return played.file.find(clip) != std::string::npos;
    });
  }

  // Taking the calls empties the record, those of other methods included. Each use therefore sees
  // just what has happened since the one before.
  std::vector<platform::RecordedCall> HostCalls(std::string_view method) {
    std::vector<platform::RecordedCall> calls = driver->host.TakeCalls();
    std::erase_if(calls, [&](const auto& call) { return call.method != method; });
    return calls;
  }
};

TEST_F(OneLineTest, TheFirstFiguresHandStaysUnderThePausePanelAndGoesWhenThePlayerBegins) {
  Start();
  OpenLevel(1, 1);
  driver->Wait(0.5);
  EXPECT_TRUE(driver->Sees("Hand"));
  driver->Press(Key::Back);
  driver->Wait(0.5);
  EXPECT_FALSE(driver->Sees("Hand"));
  TapAndSettle("Resume");
  for (int frame = 0; frame < 240 && !driver->Sees("Hand"); ++frame) driver->Wait(1 / 60.);
  EXPECT_TRUE(driver->Sees("Hand")) << "within one round of the demonstration";
  TraceSolution();
  EXPECT_FALSE(driver->Sees("Hand"));
}

TEST_F(OneLineTest, TheFirstFiguresHandGivesWayToAHintsNumbers) {
  options.preferences.emplace_back(Hints::kKey, 1);
  Start();
  OpenLevel(1, 1);
  driver->Wait(0.5);
  ASSERT_TRUE(driver->Sees("Hand"));
  driver->Tap("Footer/Hint");
  int seen = 0;
  // Counts over 300 frames, five seconds, so that a hand that comes back later in its round is
  // caught as well.
  for (int frame = 0; frame < 300; ++frame) {
    driver->Wait(1 / 60.);
    seen += driver->Sees("Hand") ? 1 : 0;
  }
  EXPECT_EQ(seen, 0) << "in frames of a whole round of the demonstration";
  EXPECT_TRUE(driver->Sees("StepLabel(Clone)"));
}

TEST_F(OneLinePlay, AOneWayWayShowsItsArrowAndRefusesTheOtherDirection) {
  OpenKite();
  const Vec2 from = GridManager::GetPosForGrid(kLeft), way = GridManager::GetPosForGrid(kTop) - from;
  const Node& arrow = *driver->Find("Arrow(Clone)");
  // The arrow sits a fifth of the way along from the start.
  EXPECT_NEAR(arrow.Position().y, from.y + way.y / 5, 1e-4);
  EXPECT_NEAR(arrow.Rotation(), 54.5, 0.1);

  Trace({kTop, kLeft});
  EXPECT_EQ(Passes(), 0);
  Trace({kLeft, kTop});
  EXPECT_EQ(Passes(), 1);
}

TEST_F(OneLinePlay, TheLineGoesOnOnlyFromItsHeadOrByATapOnANextPoint) {
  OpenKite();
  Trace({kLeft, kTop});
  // The line ends at the top, so a stroke from the bottom point finds no head there and draws
  // nothing.
  Trace({kBottom, kLeft});
  // A press 0.33 from the head is too far to take hold of it, while 0.28 below is near enough.
  driver->Drag(PixelAt(kTop, {0.33f, 0}), PixelAt(kRight));
  EXPECT_EQ(Passes(), 1);

  driver->Down(PixelAt(kTop, {0.28f, 0}));
  // Once the stroke is under way the reach is wider: 0.33 from the next point still connects.
  driver->Move(PixelAt(kRight, {0.33f, 0}));
  driver->Move(PixelAt(kBottom));
  driver->Up();
  // One pass from before and two from this stroke, top to right and right to bottom.
  EXPECT_EQ(Passes(), 3);
  // The loose line that follows the finger goes away when it is lifted.
  EXPECT_FALSE(Figure().line->node().IsActive());

  driver->Tap(PixelAt(kRight));  // That way has been used.
  // The head is at the bottom, and the way from there to the left is still open, so a tap is
  // enough.
  driver->Tap(PixelAt(kLeft));
  EXPECT_EQ(Passes(), 4);
  EXPECT_EQ(HeadPosition(), GridManager::GetPosForGrid(kLeft));
}

TEST_F(OneLinePlay, ADoubleWayDeepensThenFinishesAndUndoingShowsItRedAgain) {
  OpenKite();
  const auto expectRed = [](float alpha) {
    // Sets alpha to 1 before comparing, since alpha is what tells the stages apart: 0.6 untouched,
    // 0.8 after one pass.
    EXPECT_EQ(ColorOf(kWaist).WithAlpha(1), (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(ColorOf(kWaist).a, alpha);
  };
  expectRed(0.6f);
  Trace({kLeft, kRight});
  expectRed(0.8f);
  // The sound belongs to a finished way, so the first of two passes is silent.
  EXPECT_EQ(TimesHeard("Sounds/line"), 0);
  // Going back is the second pass and finishes the waist. The turn to the right would be a third,
  // which is refused.
  Trace({kRight, kLeft, kRight});
  EXPECT_EQ(Passes(), 2);
  EXPECT_EQ(ColorOf(kWaist), ThemeChanger::current().lineColor);
  EXPECT_EQ(TimesHeard("Sounds/line"), 1);

  driver->Tap("Undo");
  expectRed(0.8f);
  // The pass from right to left is gone, so the head is at the right again, and the tap below
  // draws from there to the bottom.
  EXPECT_EQ(HeadPosition(), GridManager::GetPosForGrid(kRight));
  driver->Tap(PixelAt(kBottom));
  EXPECT_EQ(Passes(), 2);
  Open({"Undo", "Undo"});
  expectRed(0.6f);
  EXPECT_EQ(ColorOf(4), WaysUI::kOpenColor);
  EXPECT_FALSE(driver->Sees("Head"));
  // With nothing drawn there is no head to hold to, so the line may begin at another point.
  Trace({kTop, kRight});
  EXPECT_EQ(Passes(), 1);
}

TEST_F(OneLinePlay, NothingUndoesOrLeavesASolvedFigureBeforeItsResult) {
  OpenKite();
  TraceSolution();
  // One pulse for each point of the kite.
  EXPECT_EQ(std::ranges::count_if(RootNodes(), [](Node* root) { return root->Name() == "Pulse(Clone)"; }), 4);
  // These taps go to the places of the buttons, and the finished line must survive them.
  for (const char* button : {"Undo", "Reset", "Back"}) driver->Tap(driver->CentreOf(button));
  driver->Press(Key::Back);
  // Asks for the undo directly as well, past the button, so the figure itself has to refuse it.
  Figure().revertConnection();
  // At 0.9 seconds the result is not there yet; after 1.7 in all it is.
  driver->Wait(0.9);
  EXPECT_EQ(Passes(), 6);
  EXPECT_FALSE(driver->Sees("Content"));
  driver->Wait(0.8);
  EXPECT_TRUE(driver->CanTap("Next"));
  EXPECT_EQ(Saved().levelcross[1], "0,2");

  TapAndSettle("Content/Replay");
  EXPECT_EQ(Passes(), 0);
}

TEST_F(OneLinePlay, PausingStopsTheStrokeAndEveryThirdWinBringsAnAdvert) {
  OpenKite();
  driver->Down(PixelAt(kLeft));
  driver->Press(Key::Back);
  // The finger never left the glass, but the pause ended its stroke, so reaching the top draws
  // nothing. The tap below falls on the pause panel.
  driver->Move(PixelAt(kTop));
  driver->Up();
  driver->Wait(1);
  driver->Tap(PixelAt(kTop));
  EXPECT_EQ(Passes(), 0);
  EXPECT_THAT(HostCalls("ShowInt"), ElementsAre(platform::RecordedCall{"ShowInt", {"OnelineGamePause"}}));

  TapAndSettle("Content/Replay");
  // A single advert in four wins comes with the third. The fourth shows that they do not go on
  // from there. HostCalls above has already cleared the call that the pause made.
  for (int win = 0; win < 4; ++win) {
    SolveLevel();
    TapAndSettle("Next");
  }
  EXPECT_THAT(HostCalls("ShowInt"), ElementsAre(platform::RecordedCall{"ShowInt", {"GameSuccessOneline"}}));
}

TEST_F(OneLinePlay, TheRingNumbersThreeStepsInTurnAndAPointCyclesThroughItsNumbers) {
  options.preferences = {{"prompt", 3}};
  OpenKite();
  const auto labels = [] {
    return std::array{LabelAt(kLeft), LabelAt(kTop), LabelAt(kRight), LabelAt(kBottom)};
  };
  driver->Tap("Footer/Hint");
  driver->Wait(0.6);
  // The first number is out after 0.6 seconds, and the rest follow in turn.
  EXPECT_THAT(labels(), ElementsAre("1", "", "", ""));
  driver->Wait(1);
  EXPECT_THAT(labels(), ElementsAre("1", "2", "3", ""));
  driver->Wait(0.8);
  // Three steps give four numbers, and the left point has both 1 and 4, which it shows by turns.
  EXPECT_THAT(labels(), ElementsAre("4", "2", "3", ""));
  driver->Wait(0.8);
  EXPECT_THAT(labels(), ElementsAre("1", "2", "3", ""));
  EXPECT_FALSE(driver->Sees("HintRing"));
  // One hint covers all three steps, so 3 becomes 2.
  EXPECT_EQ(Saved().totalhints, 2);

  driver->Tap("Footer/Hint");
  driver->Wait(2.4);
  // The second hint adds 5, 6 and 7. Which of 3 and 6 the right point shows depends on the moment.
  EXPECT_THAT(labels(), ElementsAre("7", "2", testing::AnyOf("3", "6"), "5"));
  TapAndSettle("Footer/Hint");
  // All six steps are numbered by now, so the third tap finds nothing to show and costs nothing.
  EXPECT_EQ(Hints::Count(), 1);
}

TEST_F(OneLinePlay, HintsThatAKillCutShortAreShownAgainWithoutASecondCharge) {
  const auto labels = [] {
    return std::array{LabelAt(kLeft), LabelAt(kTop), LabelAt(kRight), LabelAt(kBottom)};
  };
  // The kills fall before the first number, between two numbers and after the last one.
  for (const double killedAfter : {0.0, 0.6, 2.5}) {
    SCOPED_TRACE(testing::Message() << "killed after " << killedAfter << " s");
    UseANewDataFolder();
    options.preferences = {{"prompt", 1}, {"MyCoin", 400}};
    OpenKite();
    driver->Tap("Footer/Hint");
    driver->Wait(killedAfter);
    RestartAfterAKill();
    // An override does not outlive the restart, so the kite has to be put back before its level
    // opens.
    Assets::Override(LevelPath(1, 2), WriteLevel(kKite));
    OpenLevel(1, 2);
    driver->Wait(1.6);
    EXPECT_EQ(Hints::Count(), 0);
    // The left point may be at either number of its cycle.
    EXPECT_THAT(labels(), ElementsAre(testing::AnyOf("1", "4"), "2", "3", ""));

    TapAndSettle("Footer/Hint");  // The second hint is the first that this visit buys.
    // The free hint is spent, so this one costs 388 coins: 400 - 388 = 12. A second charge for the
    // first hint would show up here.
    EXPECT_EQ(Config::SharedConfig().MyCoin(), 12);
  }
  driver->Press(Key::Back);
  driver->Wait(1);
  TapAndSettle("PauseScene/Content/Replay");  // Leaving the level in order ends its visit.
  EXPECT_THAT(labels(), ElementsAre("", "", "", ""));
  EXPECT_EQ(Config::SharedConfig().MyCoin(), 12);
}

TEST_F(OneLinePlay, WithNoFreeHintOneCostsCoinsUnlessNoStepIsLeft) {
  options.preferences = {{"MyCoin", 3 * 388}};
  OpenKite();
  Open({"Footer/Hint", "Footer/Hint", "Footer/Hint"});
  // Three taps but two charges: the second hint already reaches the last of the six steps. 1164 -
  // 2 * 388 = 388.
  EXPECT_EQ(Config::SharedConfig().MyCoin(), 388);
  EXPECT_EQ(Hints::Count(), 0);

  // One coin short of the price, so the tap brings a tip instead of numbers.
  Config::SharedConfig().SetMyCoin(387);
  Open({"Reset", "Footer/Hint"});
  EXPECT_EQ(LabelAt(kLeft), "");
  EXPECT_EQ(HostCalls("ShowTips").size(), 1);
}

TEST_F(OneLinePlay, AHintLevelGivesItsHintsOnce) {
  // 25 levels open the second world, and 15 of its own bring level 16 within reach.
  GivePassed({25, 15});
  Start();
  OpenLevel(2, 16);
  SolveLevel();
  driver->Wait(1);
  EXPECT_EQ(driver->TextOf("Gift/Text"), "+5");
  TapAndSettle("Content/Replay");
  SolveLevel();
  // Still 5 after the second win, in the preferences as well as in the file.
  EXPECT_EQ(Hints::Count(), 5);
  EXPECT_EQ(Saved().totalhints, 5);
}

TEST_F(OneLinePlay, TheWinAndItsGiftAreStoredWithTheStrokeThatWins) {
  // From the moment of the last stroke until after the result has appeared. The gift must be there
  // in each case, not just once it has been shown.
  for (const double killedAfter : {0.0, 0.5, 1.2, 2.0}) {
    SCOPED_TRACE(testing::Message() << "killed " << killedAfter << " s after the last stroke");
    UseANewDataFolder();
    GivePassed({15});
    Start();
    OpenLevel(1, 16);
    TraceSolution();
    driver->Wait(killedAfter);
    RestartAfterAKill();
    EXPECT_TRUE(Saved().IsLevelCrossed(1, 16));
    EXPECT_EQ(Hints::Count(), 3);
  }
  OpenLevel(1, 16);
  SolveLevel();
  EXPECT_EQ(Hints::Count(), 3) << "the gift is given once";
}

TEST_F(OneLinePlay, AWinWhoseFileWasNotWrittenIsPassedAsTheGameOpens) {
  GivePassed({15});
  // The state that a kill leaves between the two writes: the preferences name the level won and
  // already hold its 3 hints, while the file knows nothing of the win.
  options.preferences = {{"oneline_won", "1 16"}, {"prompt", 3}};
  Start();
  TapAndSettle("BtnOneLine");
  EXPECT_TRUE(Saved().IsLevelCrossed(1, 16));
  EXPECT_FALSE(Prefs().HasKey("oneline_won"));
  // Passing the level late must not hand out the gift again.
  EXPECT_EQ(Hints::Count(), 3);
}

TEST_F(OneLinePlay, APaidHintStaysWithItsLevelWhileOthersAreVisited) {
  options.preferences = {{"MyCoin", 400}};
  OpenKite();
  driver->Tap("Footer/Hint");
  driver->Wait(0.5);
  ASSERT_EQ(Config::SharedConfig().MyCoin(), 12);
  RestartAfterAKill();
  // Another level is opened and left in order, which ends that visit but must not touch the hint
  // that belongs to the kite.
  OpenLevel(1, 1);
  driver->Press(Key::Back);
  driver->Wait(1);
  TapAndSettle("PauseScene/Content/Menu");
  Assets::Override(LevelPath(1, 2), WriteLevel(kKite));
  TapAndSettle("Level2");
  driver->Wait(1);
  EXPECT_EQ(LabelAt(kTop), "2") << "the hint paid for on the kite shows again";
  EXPECT_EQ(Config::SharedConfig().MyCoin(), 12);
}

TEST_F(OneLinePlay, AMissingOrMalformedLevelSaysSoAndCanBeLeft) {
  options.preferences = {{"prompt", 1}};
  Start();
  // The first level is missing and the second cannot be parsed; both must end in the same message.
  Assets::Override(LevelPath(1, 1), std::nullopt);
  Assets::Override(LevelPath(1, 2), "{broken");
  Open({"BtnOneLine", "World1"});
  for (const char* level : {"Level1", "Level2"}) {
    Open({level, "Footer/Hint"});
    EXPECT_TRUE(TakeLogged("cannot be played"));
    EXPECT_EQ(driver->TextOf("Guide"), "This level could not be loaded.");
    Open({"Header/Back", "Menu"});
  }
  // Asking for a hint on a level that did not load is free.
  EXPECT_EQ(Hints::Count(), 1);
}

TEST_F(OneLinePlay, ThePlayAreaFollowsTheScreensShapeAndHoldsTheLargestFigure) {
  GivePassed({50, 50, 50, 50, 50, 50});
  // The taller the screen, the smaller the width: the scale follows the ratio of the sides, while
  // the height keeps 0.63.
  for (const auto& [height, width] : {std::pair{1728, 0.62f}, {2160, 0.49f}, {2340, 0.45f}}) {
    options.settings.screen = {1080, height};
    Start();
    OpenLevel(6, 50);
    EXPECT_EQ(FindNode("gameArea")->Scale(), Vec2(width, 0.63f));
    // A negative growth shrinks the card, so each point has to keep 40 pixels from its edge.
    const Rect card = FindNode("gameArea/Card")->ScreenRect().Grown(-40);
    for (const Vec2 point : Figure().PointPositions())
      EXPECT_TRUE(card.Contains(Figure().node().ToScreen(point)));
  }
}

}  // namespace
}  // namespace dozen::OneLine
