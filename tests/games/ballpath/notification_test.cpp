// Leaving the app and coming back.
#include "games/ballpath/play/notification_controller.h"
#include "tests/games/ballpath/ballpath_test.h"

namespace dozen::Wendary {
namespace {

class BallpathAbsence : public BallpathTest {
 protected:
  BallpathAbsence() {
    Give("prompt", 0);
    Start();
    TapAndSettle("BtnWendary");
  }

  /// The hints that the first `count` gift notifications promise.
  int Announced(int count) {
    int hints = 0;
    // Entry 0 is the reminder, which promises nothing, so the gifts start at 1.
    for (int i = 1; i <= count; ++i) {
      // The size of the literal counts its closing null, so it is 8: the seven characters and the
      // space after them. The substring therefore starts at the number, and stoi stops at the word
      // that follows.
      hints += std::stoi(driver->notifications.scheduled.at(i).text.substr(std::size("You got")));
    }
    return hints;
  }
};

TEST_F(BallpathAbsence, LeavingSchedulesAReminderAndFiveGifts) {
  EXPECT_EQ(driver->notifications.cancellations, 0);
  driver->Background();
  std::vector<double> hours;
  for (const auto& notification : driver->notifications.scheduled)
    hours.push_back(notification.delaySeconds / 3600);
  ASSERT_THAT(hours, testing::ElementsAre(20, 96, 168, 240, 360, 720));
  EXPECT_EQ(driver->notifications.scheduled[0].title, "Enjoy with us");
  EXPECT_THAT(driver->notifications.scheduled[5].text,
              testing::MatchesRegex("You got 1[05] free rubies. Let's play and challenge yourself"));
}

TEST_F(BallpathAbsence, ComingBackCreditsWhatFellDueAndCancelsTheRest) {
  // The first gift falls due at 96 hours, hence the pair on either side of it. 200 hours also pass
  // the one at 168, and 800 pass all five. Hints pile up over the rounds, so the expected sum is
  // taken afresh, before the return empties the schedule.
  for (const auto& [hours, gifts] : {std::pair{3.0, 0}, {95.99, 0}, {96.01, 1}, {200, 2}, {800, 5}}) {
    driver->Background();
    const int expected = Stored("prompt") + Announced(gifts);
    driver->Foreground(hours);
    EXPECT_EQ(Stored("prompt"), expected) << hours;
    EXPECT_TRUE(driver->notifications.scheduled.empty());
  }
}

TEST_F(BallpathAbsence, AnAbsenceIsCreditedOnceAndTimeInTheHubIsNone) {
  Quit();
  options.now += 100 * 3600;
  Start();
  TapAndSettle("BtnWendary");
  const int gift = Stored("noti_3_ruby");
  EXPECT_GE(gift, 10);
  EXPECT_EQ(Stored("prompt"), gift);

  TapAndSettle("Header/Back");
  // The game was left for the hub with the app still open, so even 800 hours here earn nothing.
  driver->system.localSeconds += 800 * 3600;
  TapAndSettle("BtnWendary");
  EXPECT_EQ(Stored("prompt"), gift);
}

TEST_F(BallpathAbsence, LeavingTwiceReplacesTheScheduleAndLosesNoGift) {
  driver->Background();
  const int due = Announced(1);
  driver->system.localSeconds += 100 * 3600;
  // A second leaving with no return between. It must credit the gift that fell due at 96 hours and
  // leave six notifications, not twelve.
  FindComponent<NotificationController>()->OutGame();
  EXPECT_EQ(Stored("prompt"), due);
  EXPECT_EQ(driver->notifications.scheduled.size(), 6u);

  const int announced = Announced(5);
  driver->Foreground(800);
  EXPECT_EQ(Stored("prompt"), due + announced);
}

}  // namespace

}  // namespace dozen::Wendary
