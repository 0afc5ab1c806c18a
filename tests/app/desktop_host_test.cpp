/*
 * Checks the desktop host's dialogs by driving a test player as a user would. Each test calls the
 * host, reads the open sheet through Message, answers it by a tap or the back key, and then looks
 * at what reached the page, the input or the system. The scene holds one button, "Behind", which
 * shows whether a sheet blocks what lies under it.
 */
#include "app/desktop_host.h"

#include "engine/input.h"
#include "style/controls.h"
#include "style/screens.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

// Logs each message as name(argument), run together, so one comparison checks content, order and
// number.
struct Inbox : Component {
  void OnMessage(std::string_view name, std::string_view argument) override {
    messages += std::string(name) + "(" + std::string(argument) + ")";
  }
  std::string messages;
};

class DesktopHostTest : public PlayerTest {
 protected:
  void SetUp() override {
    // Only the privacy address is set; the test of addresses relies on the others being empty.
    options.settings.privacyUrl = "https://example.org/privacy";
    LoadScene();
  }
  void LoadScene() {
    LoadTestScene([] { style::TextButton(style::NewScreen().AddChild("Behind").SetY(-880), "Behind"); });
  }
  std::string Message() {
    // Gives a sheet time to come or go before looking. An empty result means that no sheet is
    // open.
    driver->Wait(0.5);
    return driver->Sees("Sheet") ? driver->TextOf("Sheet/Content/Message") : "";
  }

  DesktopHost host;
};

TEST_F(DesktopHostTest, TipsQueueOutlastScenesAndAreModal) {
  host.ShowTips("Title", "first", "OK");
  host.ShowTips("Title", "second", "OK");
  // Replaces the scene while a tip is open and another waits; both must survive it.
  LoadScene();
  EXPECT_EQ(Message(), "first");
  EXPECT_FALSE(driver->CanTap("Behind"));
  driver->Down(driver->CentreOf("Behind"));
  // The press lands on the button's place, yet the game must not see it.
  EXPECT_FALSE(Input::PointerDown());
  driver->Up();

  driver->Tap("Confirm");
  EXPECT_EQ(Message(), "second");
  driver->SetKey(Key::Back, true);
  // The key that closes the tip is still held, and must not count as a press for the scene as
  // well.
  EXPECT_FALSE(Input::KeyDown(Key::Back));
  EXPECT_EQ(Message(), "");
  EXPECT_TRUE(driver->CanTap("Behind"));
}

TEST_F(DesktopHostTest, AMessageOfAnyLengthLiesBetweenTheTitleAndTheButton) {
  for (const std::string& text : {std::string("a\nb\nc\nd"), std::string(60, '\n') + "end"}) {
    host.ShowTips("Title", text, "OK");
    // Stops here on the wrong text, since the positions below would then mean nothing.
    ASSERT_EQ(Message(), text);
    const Rect message = driver->Find("Message")->ScreenRect();
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_LT(message.max.y, driver->Find("Content/Title")->ScreenRect().min.y);
    EXPECT_GT(message.min.y, driver->Find("Confirm")->ScreenRect().max.y);
    driver->Tap("Confirm");
  }
}

TEST_F(DesktopHostTest, PaymentAndLoginTakeEffectOnlyWhenConfirmed) {
  const Inbox& page = NewNode("StorePage").Add<Inbox>();
  // Confirm comes last because the log and the login flag carry over from one round to the next.
  for (const std::string_view answer : {"Decline", "back key", "Confirm"}) {
    host.doPay(600);
    host.loginVivoAccount();
    // Both requests were made above, so their sheets come one after the other, payment first, and
    // get the same answer.
    for (const char* promise : {"No money is taken", "nothing is sent"}) {
      EXPECT_NE(Message().find(promise), std::string::npos);
      answer == "back key" ? driver->Press(Key::Back) : driver->Tap(answer);
    }
    EXPECT_EQ(page.messages, answer == "Confirm" ? "UpdateCoin(600)" : "");
    EXPECT_EQ(host.GetLoginFlag(), answer == "Confirm");
  }
}

TEST_F(DesktopHostTest, AnAddressOpensWhenSetAndGivesANoticeWhenNot) {
  host.GoPrivacy(0);
  EXPECT_EQ(Message(), "");
  for (const auto go : {&DesktopHost::GoRate, &DesktopHost::GoMoreGame}) {
    (host.*go)(0);
    EXPECT_NE(Message().find("no web page"), std::string::npos);
    driver->Tap("Confirm");
  }
  // Exactly one address was opened, so the two notices opened nothing.
  EXPECT_EQ(driver->system.openedUrls, std::vector{options.settings.privacyUrl});
}

TEST_F(DesktopHostTest, AdvertsShowNothingAndExitQuits) {
  host.AddBannerAds(0);
  host.InitIntAds(0);
  host.ShowInt("Pause");
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(driver->HasQuit());
  host.DoExit(0);
  EXPECT_TRUE(driver->HasQuit());
}

}  // namespace
}  // namespace dozen
