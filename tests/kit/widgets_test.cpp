/*
 * Works the pager, the toasts and the two time labels by input and by the clock. For the pager,
 * PageAfterDrag makes a gesture and SettledPage waits for it to come to rest, then checks that
 * page, position and dot agree. The label tests sample between the ticks, so that a text is never
 * read just as it changes.
 */
#include "kit/time_labels.h"
#include "kit/toast.h"
#include "kit/utils.h"
#include "tests/kit/kit_test.h"

namespace dozen::kit {
namespace {

class Widgets : public KitTest {
 protected:
  void StartPager(int pages) {
    StartScene([this, pages](Node& canvas) {
      pager = PagingView(canvas.AddChild("View").SetSize({1000, 1000}), canvas.AddChild("Dots").SetY(-600),
                         pages);
      for (int page = 0; page < pages; ++page) AddPage(*pager);
    });
  }

  /// The page at rest in the middle of the screen, soon after the last input.
  int SettledPage() {
    driver->Wait(0.7);
    const Node& page = *pager->scroll->Content().Children().at(pager->index);
    // The drags are centred on 540 too; two pixels are allowed for the end of the snap.
    EXPECT_NEAR(Driver::PixelOf(page).x, 540, 2);
    EXPECT_TRUE(pager->indicators.at(pager->index)->IsActiveSelf());
    return pager->index;
  }

  // The number of frames sets the speed: 200 pixels in 4 frames are a swipe, 400 in 30 a slow
  // drag. A negative distance moves to the next page.
  int PageAfterDrag(float pixels, int frames) {
    driver->Drag({540 - pixels / 2, 960}, {540 + pixels / 2, 960}, frames);
    return SettledPage();
  }

  Ref<SnapScrollRect> pager;
};

TEST_F(Widgets, ThePagerTurnsBySwipeDragAndWheel) {
  StartPager(4);
  EXPECT_EQ(PageAfterDrag(200, 4), 0);
  EXPECT_EQ(PageAfterDrag(-200, 4), 1);
  // A slow drag turns the page by distance alone: 400 pixels spring back, 600 turn it. The quick
  // 200 before was enough by its speed.
  EXPECT_EQ(PageAfterDrag(-400, 30), 1);
  EXPECT_EQ(PageAfterDrag(-600, 30), 2);
  EXPECT_EQ(PageAfterDrag(200, 4), 1);
  driver->Wheel({540, 960}, -1);
  EXPECT_EQ(SettledPage(), 2);
  // There are only pages 0 to 3. Wherever this leaves the pager, a further swipe onwards must rest
  // on 3.
  pager->SetPage(9);
  EXPECT_EQ(PageAfterDrag(-200, 4), 3);
}

TEST_F(Widgets, AQuickSwipeOnASinglePageStaysThere) {
  StartPager(1);
  EXPECT_EQ(PageAfterDrag(-200, 4), 0);
  EXPECT_EQ(PageAfterDrag(200, 4), 0);
}

TEST_F(Widgets, ToastsShowOneAfterAnother) {
  StartScene();
  Toast::ShowMessage("one", 1);
  // Asked for while the first is still up, so it has to wait its turn.
  Toast::ShowMessage("two", 1);
  driver->Wait(0.9);
  EXPECT_EQ(driver->TextOf("Message"), "one");
  driver->Wait(1.5);
  EXPECT_EQ(driver->TextOf("Message"), "two");
  driver->Wait(2);
  EXPECT_FALSE(driver->Sees("Message"));
}

TEST_F(Widgets, ACountdownCompletesASecondAfterZeroAndNeverTicksTwice) {
  Ref<TimerText> timer;
  int completions = 0;
  StartScene(
      [&](Node& canvas) { timer = style::Label(canvas.AddChild("Time"), "").node().Add<TimerText>(); });
  timer->onCountDownComplete.Connect(*timer, [&] { ++completions; });
  timer->countUp = false;
  timer->SetTime(2);
  timer->Run();
  timer->Stop();
  // Run, Stop and Run within one frame: a first count that lived on would make the label lose two
  // seconds at a time.
  timer->Run();
  // Half a second in, the samples fall at 0.5, 1.5 and 2.5 seconds. The label shows zero at 2.5
  // with nothing completed, and the completion has come by 3.5.
  driver->Wait(0.5);
  for (const char* text : {"00:02", "00:01", "00:00"}) {
    EXPECT_EQ(driver->TextOf("Time"), text);
    EXPECT_EQ(completions, 0);
    driver->Wait(1);
  }
  EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, AClockCountsDownToItsAction) {
  Ref<ClockText> clock;
  StartScene(
      [&](Node& canvas) { clock = style::Label(canvas.AddChild("Clock"), "").node().Add<ClockText>(); });
  clock->action = "spin";
  clock->duration = 5;
  clock->contentWhenComplete = "Ready";
  // Starts the wait now. After 2.2 of the 5 seconds the label reads 3, and after 5.4 it shows the
  // text for a finished wait.
  CUtils::SetActionTime("spin");
  driver->Wait(2.2);
  clock->ShowClockText();
  EXPECT_EQ(driver->TextOf("Clock"), "00:00:03");
  driver->Wait(3.2);
  EXPECT_EQ(driver->TextOf("Clock"), "Ready");
}

}  // namespace
}  // namespace dozen::kit
