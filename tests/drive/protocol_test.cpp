/*
 * Feeds lines of text commands to Serve, which carries them out on the fixture's driver, and
 * checks the JSON lines that come back. SetUp builds one scene that the tests share: a button that
 * counts its clicks, one hidden under a cover, an inactive node and a button that quits. Output
 * passes a whole script and returns all the answers as text, while Ask passes one command and
 * parses its answer. State such as fingers, time and host calls lasts from one call to the next,
 * because the driver outlives each Serve.
 */
#include "tools/drive/protocol.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/clock.h"
#include "style/controls.h"
#include "style/screens.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using Json = nlohmann::json;

class ProtocolTest : public PlayerTest {
 protected:
  void SetUp() override {
    options.settings.screen = {540, 960};
    LoadTestScene([this] {
      Node& canvas = style::NewScreen();
      // The canvas has two units to a pixel: the middle lies at pixel 150, 100 and the size is 200
      // by 60 pixels, so the left edge is at 50 and the top at 70.
      Node& play = canvas.AddChild("Play now").AnchorAt(Anchor::kTopLeft, {300, -200}).SetSize({400, 120});
      style::TextButton(play, "开始", style::kGreen, "play").onClick.Connect(play, [this] { ++clicks; });
      style::IconButton(canvas.AddChild("Covered"), "lock");
      // Comes after Covered and lies in the same place, so it is in front and takes the taps meant
      // for it.
      canvas.AddChild("Cover").SetSize(200).SetBlocksInput();
      canvas.AddChild("Hidden").SetActive(false);
      // Far enough down to be clear of Cover, which reaches only 100 units from the middle.
      Node& exit = canvas.AddChild("Exit").SetY(-500);
      style::IconButton(exit, "exit").onClick.Connect(exit, Application::Quit);
    });
    // Drops the calls made while starting, so that a test sees just its own.
    driver->host.TakeCalls();
  }

  std::string Output(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    Serve(*driver, in, out);
    return out.str();
  }
  // The parser accepts one JSON value, so a script of several commands must go through Output
  // instead.
  Json Ask(const std::string& command) { return Json::parse(Output(command)); }

  int clicks = 0;
};

TEST_F(ProtocolTest, TapsByPixelByPathAndFingerByFinger) {
  // The three taps click once each. Finger 1 goes down and up away from the button and adds
  // nothing, while the other finger presses, moves ten pixels within the button and lets go, which
  // is the fourth click. Every command has a Serve of its own, so the pressed fingers must be
  // remembered outside it.
  for (const char* command : {"tap 150 100", "tap Play now\r", "tap Canvas/Play now", "down 5 5 1",
                              "down 150 100", "up 1", "move 160 100", "up"}) {
    EXPECT_EQ(Output(command), "{\"ok\":true}\n") << command;
  }
  EXPECT_EQ(clicks, 4);
}

TEST_F(ProtocolTest, WhatCannotBeDoneIsAnsweredWithTheReason) {
  // A name must match whole, so "now" does not find "Play now". The byte \xff is not valid UTF-8,
  // yet the answer must still parse as JSON. Nothing can be created below /dev/null, as it is not
  // a folder.
  const std::pair<const char*, const char*> cases[] = {{"tap Covered", "Canvas/Cover is in the way"},
                                                       {"tap Hidden", "nothing named Hidden"},
                                                       {"tap now", "nothing named now"},
                                                       {"tap", "missing"},
                                                       {"down 1", "number"},
                                                       {"wait nan", "number"},
                                                       {"key enter", "no key"},
                                                       {"dance \xff", "no command"},
                                                       {"shot /dev/null/a.png", "cannot write"}};
  for (const auto& [command, reason] : cases) {
    const Json answer = Ask(command);
    EXPECT_EQ(answer["ok"], false) << command;
    EXPECT_NE(answer.value("error", "").find(reason), std::string::npos) << answer;
  }
  TakeLogged("a.png");
}

TEST_F(ProtocolTest, TheTreeListsWhatIsVisible) {
  const Json tree = Ask("tree");
  EXPECT_EQ(tree["scene"], "TestScene1");
  EXPECT_EQ(tree["game"], "common");
  Json byPath;
  for (const Json& object : tree["objects"]) byPath[object["path"].get<std::string>()] = object;
  // Compares the whole object, so a text or sprite key here would fail it; those belong to the
  // children.
  EXPECT_EQ(byPath["Canvas/Play now"],
            Json::parse(R"({"path": "Canvas/Play now", "rect": [50, 70, 200, 60], "tappable": true})"));
  EXPECT_EQ(byPath["Canvas/Play now/Text"]["text"], "开始");
  EXPECT_EQ(byPath["Canvas/Play now/Icon"]["sprite"], "Icons/play");
  // Here at() throws if the path is absent, so the covered button must be listed, merely without
  // the mark.
  EXPECT_FALSE(byPath.at("Canvas/Covered").contains("tappable"));
  EXPECT_FALSE(byPath.contains("Canvas/Hidden"));
}

TEST_F(ProtocolTest, TimeMovesOnlyWhenTold) {
  const std::int64_t frame = Time::Frame();
  const int today = Calendar::Today();
  // Half a second is 30 frames of a sixtieth. The 9 seconds in the background would be 540 frames
  // but add none, and the 48 hours move the calendar by two days.
  Output("wait 0.5\n\ntree\nkey q\nbackground\nwait 9\nforeground 48\n");
  EXPECT_EQ(Time::Frame() - frame, 30 + 2 + 1);
  EXPECT_EQ(Calendar::Today(), today + 2);
}

TEST_F(ProtocolTest, ShowsPreferencesHostCallsAndTheScreen) {
  Prefs().SetString("plain", "text");
  EncryptedPrefs().SetInt("secret", 7);
  const Json prefs = Ask("prefs")["prefs"];
  EXPECT_EQ(prefs.at("plain"), "text");
  EXPECT_EQ(prefs.at("secret"), 7);

  driver->host.doPay(600);
  EXPECT_EQ(Ask("host")["calls"], Json::parse(R"([{"method": "doPay", "args": [600]}])"));
  // Asking hands over the calls and empties the list, so the second answer has none.
  EXPECT_EQ(Ask("host")["calls"], Json::array());

  // The space in the name shows that the path runs to the end of the line.
  const std::string file = options.settings.dataDir + "/a shot.png";
  Ask("shot " + file);
  const auto shot = platform::DecodeImage(platform::ReadFile(file).value_or(""));
  ASSERT_TRUE(shot);
  // Row 100, column 60 lies ten pixels inside the button's left edge.
  EXPECT_GT(shot->pixels.at(100 * 540 + 60).g, 200);  // The green button.
}

TEST_F(ProtocolTest, StopsWhenTheAppQuits) {
  // The tree command gets no answer, because serving ends with the command that quits.
  EXPECT_EQ(Output("tap Exit\ntree\n"), "{\"ok\":true,\"quit\":true}\n");
}

}  // namespace
}  // namespace dozen
