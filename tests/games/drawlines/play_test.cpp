// The play screen.
#include "app/sheet.h"
#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/graphics/line.h"
#include "services/config.h"
#include "tests/games/drawlines/drawlines_test.h"

namespace dozen::DrawLines {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(DrawLinesTest, TheGuideAllowsOnePathAtATimeAndRefusesThePause) {
  Start();
  OpenLevel(3, 1);
  EXPECT_TRUE(Game().guide->IsIn("hand1"));
  // Neither stroke is what the guide asks for: the first runs down another column, and the second
  // follows the guided cells backwards from 3 to 5. The guide has to stay at its first step after
  // both.
  Draw({10, 15, 20});
  Draw({3, 2, 1, 0, 5});
  EXPECT_EQ(Game().isGuide(), 1);
  // Cell 6 lies off the guided path and is left out. Cell 2 still joins on, because it is a
  // neighbour of 1, the last cell accepted.
  Trace({5, 0, 1, 6, 2});
  EXPECT_THAT(PathOf(0), ElementsAre(5, 0, 1, 2));
  driver->Up();
  // The guide is still running, so the tap must not bring up the pause card.
  TapAndSettle("PauseButton");
  EXPECT_FALSE(driver->Sees("Continue"));

  Draw(Pairs()[0].path);
  EXPECT_TRUE(Game().guide->IsIn("hand3"));
  // The first path is already joined, so drawing the remaining ones wins the level and the hand
  // disappears.
  Solve(1);
  EXPECT_FALSE(driver->Sees("Hand"));
  EXPECT_TRUE(driver->CanTap("Card/Next"));
}

TEST_F(DrawLinesTest, AnEndedGuideStaysEndedAndAnotherLevelEndsIt) {
  Start();
  OpenLevel(3, 1);
  Draw(Pairs()[0].path);
  // The retry wipes the first path but not the progress of the guide, so the remaining pairs can
  // be drawn next while pair 0 is open again.
  TapAndSettle("Retry");
  Solve(1);
  Draw(Pairs()[0].path);  // Joined after the last step.
  EXPECT_EQ(Game().isGuide(), 0);

  driver->Wait(1);
  TapAndSettle("Card/Replay");
  // A replay after the win starts the guide from its first step, unlike the retry above.
  EXPECT_EQ(Game().isGuide(), 1);
  // Visiting the next level and coming back ends the guide. The fourth pair can then be drawn out
  // of turn, no hand shows and the pause works again.
  Open({"Footer/Next", "Previous"});
  Draw(Pairs()[3].path);
  EXPECT_FALSE(driver->Sees("Hand"));
  TapAndSettle("PauseButton");
  EXPECT_TRUE(driver->CanTap("Continue"));
}

TEST_F(DrawLinesTest, APathIsSeenAndHeardUntilItIsWiped) {
  Start();
  OpenLevel(4, 1);
  const std::vector<int> path = Pairs()[0].path;
  // The nodes are looked up once and used until the end, so wiping a path must empty and reset
  // them and not replace them.
  const Node& line = *FindNode(fmt::format("Line {}-{}", path.front(), path.back()));
  // Nodes are numbered from 1 and cells from 0, so cell 0 is GridCell-1.
  const Node& background = FindNode(fmt::format("GridCell-{}", path[1] + 1))->Child("background");
  const Image& dot = FindNode("Pair1-SecondElement/Body")->Get<Image>();

  Trace({path[0], path[1]});
  EXPECT_TRUE(driver->Sees("DraggingElement"));
  driver->Up();
  Draw(path);
  driver->Wait(0.5);
  // A path of n cells is drawn as n - 1 pieces, one for each step between neighbours.
  EXPECT_EQ(line.Children().size(), path.size() - 1);
  EXPECT_TRUE(background.IsActive());
  EXPECT_EQ(dot.sprite, LoadSprite("Pictures/dot_joined"));
  // The total spans both strokes above, the short one that was let go and the full one, not the
  // full one alone.
  EXPECT_EQ(Heard("bubble"), std::ssize(path) - 1);
  EXPECT_EQ(Heard("connected"), 1);

  // Pressing a cell inside the joined path and letting go wipes the path, and the backgrounds and
  // dots must return to their first look with it.
  Draw({path[1]});
  driver->Wait(0.5);
  EXPECT_THAT(line.Children(), IsEmpty());
  EXPECT_FALSE(background.IsActive());
  EXPECT_EQ(dot.sprite, LoadSprite("Pictures/dot"));

  Open({"PauseButton", "Sound/Toggle", "Continue"});
  // The path is joined again with the sound off, so the count stays at 1.
  Draw(path);
  EXPECT_EQ(Heard("connected"), 1);
}

TEST_F(DrawLinesTest, AQuickFingerLeavesTheLineWhole) {
  Start();
  OpenLevel(4, 1);
  const std::vector<int> path = Pairs()[0].path;
  Trace(path);  // A cell a frame.
  const Node& line = *FindNode(fmt::format("Line {}-{}", path.front(), path.back()));
  ASSERT_EQ(line.Children().size(), path.size() - 1);
  // The pieces are one fewer than the cells and the joints one fewer again: 5 cells give 4 pieces
  // and 3 joints. There is no wait before this, so a piece still growing when the finger moved on
  // would leave a gap here.
  for (std::size_t piece = 0; piece + 1 < path.size() - 1; ++piece) {
    EXPECT_EQ(line.Children()[piece]->Get<dozen::Line>().points.back(),
              line.Children()[piece + 1]->Get<dozen::Line>().points.front())
        << piece;
  }
}

TEST_F(DrawLinesTest, APauseHidesTheBoardAndStopsTheClock) {
  options.settings.appId = "org.dozen.vivo";
  Start();
  OpenLevel(4, 1);
  Draw(Pairs()[0].path);
  // Calls made while opening the level are dropped, so the check below shows that the pause makes
  // exactly one.
  driver->host.TakeCalls();
  driver->Tap("PauseButton");
  const int seconds = Game().timer->timeInSeconds;
  driver->Wait(3);
  EXPECT_EQ(Game().timer->timeInSeconds, seconds);
  EXPECT_FALSE(driver->Sees("GridCell-1"));
  EXPECT_THAT(driver->host.TakeCalls(), ElementsAre(platform::RecordedCall{"ShowInt", {"GamePauseLinkway"}}));

  // Replay from the pause card must both wipe the joined path and bring the hidden board back.
  driver->Tap("Card/Replay");
  EXPECT_THAT(PathOf(0), IsEmpty());
  EXPECT_TRUE(driver->Sees("GridCell-1"));
  driver->Wait(1.5);
  EXPECT_EQ(driver->TextOf("Time"), "Time: 2");

  TapAndSettle("PauseButton");
  driver->Press(Key::Back);
  EXPECT_EQ(driver->Scene(), "Levels");
  // Leaving with the Back key skips the card's own buttons, so the time scale has to be restored
  // on this way out too, or the next screen would not run at normal speed.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DrawLinesTest, ARetryInTheMiddleOfADragLeavesNoStump) {
  Start();
  OpenLevel(4, 1);
  Trace({Pairs()[0].path[0], Pairs()[0].path[1]});
  // The second argument is another finger: the first still holds the unfinished path while Retry
  // is tapped, and its stroke must end with the wipe.
  driver->Down(driver->CentreOf("Retry"), 1);
  driver->Up(1);
  EXPECT_THAT(PathOf(0), IsEmpty());
}

TEST_F(DrawLinesTest, SolvingOpensTheNextLevelAndASlowerReplayLowersTheStars) {
  options.settings.appId = "org.dozen.vivo";
  Start();
  OpenLevel(3, 1);
  EXPECT_FALSE(driver->CanTap("Previous"));
  // Level 2 is still locked, so the button gives the error sound and the level stays the same.
  TapAndSettle("Footer/Next");
  EXPECT_EQ(Heard("error"), 1);
  EXPECT_EQ(LevelsTable::currentLevelID(), 1);

  driver->host.TakeCalls();
  // The same level is solved three times, ever more slowly, and each result replaces the one
  // before, even when it is worse.
  for (const auto& [wait, stars] : {std::pair{0, 3}, {55, 2}, {75, 1}}) {
    // Checked at the top of each round, this shows that neither the first nor the second win
    // called the host. The single call expected after the loop therefore belongs to the third.
    EXPECT_THAT(driver->host.TakeCalls(), IsEmpty());
    driver->Wait(wait);
    Solve();
    EXPECT_EQ(static_cast<int>(Saved(3, 1).starsLevel), stars);
    TapAndSettle("Card/Replay");
  }
  EXPECT_THAT(driver->host.TakeCalls(),
              ElementsAre(platform::RecordedCall{"ShowInt", {"GameSuccessLinkway"}}));

  Restart();
  TapAndSettle("BtnDrawline");
  EXPECT_EQ(driver->TextOf("Mission-3/Progress"), std::string(19, ' ') + "1/50");
  TapAndSettle("Mission-3");
  // Fifty levels of three stars make 150. The last replay earned one star, so the total is 1 and
  // not the 3 of the first solve.
  EXPECT_EQ(driver->TextOf("Right/Text"), "1/150");
  EXPECT_TRUE(driver->CanTap("Level-2"));
  EXPECT_FALSE(driver->CanTap("Level-3"));
}

TEST_F(DrawLinesTest, TheRatingPromptKeepsThePointerAndTheBackKey) {
  // Assigning replaces the whole list, including the Rated entry from the fixture that keeps the
  // prompt away.
  options.preferences = {{"IsDebug", 1}};
  Start();
  OpenLevel(3, 6);
  // The prompt need not come on the first visit, so the level is reopened until it does. The limit
  // keeps the loop finite, and the assertion after it reports a prompt that never came.
  for (int visit = 0; visit < 200 && !driver->Sees("RateIt"); ++visit) Open({"BackButton", "Level-6"});
  ASSERT_TRUE(driver->Sees("RateIt"));
  // The press lands on a dot, which would begin a path if the prompt let it through.
  Trace({Pairs()[0].firstDot.index});
  EXPECT_THAT(PathOf(0), IsEmpty());
  driver->Up();
  driver->Press(Key::Back);
  driver->Wait(1);
  // The Back key was used up by the prompt, so the level is not left.
  EXPECT_EQ(driver->Scene(), "Game");
}

TEST_F(DrawLinesTest, TheClockStandsStillUnderTheRatingPromptAndTheHostsSheets) {
  options.preferences = {{"IsDebug", 1}};
  Start();
  OpenLevel(3, 6);
  for (int visit = 0; visit < 200 && !driver->Sees("RateIt"); ++visit) Open({"BackButton", "Level-6"});
  ASSERT_TRUE(driver->Sees("RateIt"));
  driver->Wait(60);
  driver->Press(Key::Back);
  driver->Wait(2);
  ShowNotice("", "");  // As the desktop host shows the coin-shortage tip.
  driver->Wait(30);
  driver->Press(Key::Back);
  driver->Wait(2);
  Solve();
  // Only the two waits of 2 seconds between the covers count. With the 60 and 30 seconds spent
  // under them the clock would show about 94.
  EXPECT_EQ(Game().timer->timeInSeconds, 4) << "the four seconds of play";
  EXPECT_EQ(static_cast<int>(Saved(3, 6).starsLevel), 3);
}

TEST_F(DrawLinesTest, AStrokeUnderThePauseOrALostFocusLeavesThePathsAsTheyWere) {
  Start();
  OpenLevel(4, 1);
  Draw(Pairs()[0].path);
  const std::vector<int> joined = PathOf(0);
  // The second pair's path, turned aside into a cell of the first's, which it cuts.
  const std::vector<int> stroke = {0, 6, 7, 8, 9, 10, 11};
  ASSERT_THAT(joined, testing::Contains(stroke.back()));
  // The first pauses with a second finger while the stroke is still held, the second takes the
  // focus away.
  const std::function<void()> interruptions[] = {[&] {
                                                   driver->Down(driver->CentreOf("PauseButton"), 1);
                                                   driver->Up(1);
                                                 },
                                                 [&] { driver->SetFocus(false); }};
  for (const auto& interrupt : interruptions) {
    Trace(stroke);
    // The cut must show while the finger is down, or the check for a restored path below would
    // prove nothing.
    ASSERT_NE(PathOf(0), joined);
    interrupt();
    // The held finger goes on to the goal of the second pair and lifts there. The interrupted
    // stroke is over, so this must not join anything.
    driver->Move(Driver::PixelOf(Game().grid->node(), Game().grid->CentreOf(Pairs()[1].path.back())));
    driver->Up();
    driver->SetFocus(true);
    if (driver->Sees("Card/Continue")) TapAndSettle("Card/Continue");
    EXPECT_THAT(PathOf(1), IsEmpty());
    EXPECT_EQ(PathOf(0), joined);
  }
  // Only the pairs from the second on are drawn, so the win also proves that the first is still
  // joined.
  Solve(1);
  EXPECT_TRUE(driver->Sees("Card/Next"));
}

TEST_F(DrawLinesTest, AMalformedLevelSaysSoAndCanBeLeft) {
  Start();
  // The mission itself can be read and has a valid size, but its only level is an empty object
  // without any pairs.
  Assets::Override(MissionPath(3), R"({"numberOfCols": 5, "numberOfRows": 5, "levels": [{}]})");
  OpenLevel(3, 1);
  EXPECT_TRUE(TakeLogged("level is undefined"));
  EXPECT_EQ(driver->TextOf("Notice"), "This level could not be loaded.");
  // With no pairs on the board a stroke has nothing to draw, and it must pass without harm.
  Draw({5, 0});
  const std::string clock = driver->TextOf("Clock/Time");
  // Retry normally starts the level afresh, but here it must not set the clock going.
  Open({"Retry"});
  driver->Wait(3);
  EXPECT_EQ(driver->TextOf("Clock/Time"), clock) << "the clock stands still";
  Open({"Footer/Next", "BackButton"});
  EXPECT_EQ(driver->Scene(), "Levels");
}

}  // namespace
}  // namespace dozen::DrawLines
