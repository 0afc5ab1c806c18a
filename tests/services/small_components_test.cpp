/*
 * Builds tiny scenes around single components and checks their effect after the app has run a
 * little. Options such as language and screen are set before each start, because the driver is
 * built from them.
 */
#include "services/small_components.h"

#include "engine/camera.h"
#include "engine/scenes.h"
#include "style/screens.h"
#include "tests/player/player_test.h"

namespace dozen {
namespace {

using SmallComponents = PlayerTest;

TEST_F(SmallComponents, OnlyEnglishTextsSwapTheLabelAndThePicture) {
  for (const bool english : {true, false}) {
    options.settings.language = english ? platform::Language::English : platform::Language::Chinese;
    Start();
    LoadTestScene([] {
      Node& canvas = style::NewScreen();
      style::Label(canvas.AddChild("Word"), "开始").node().Add<TextEn>("Start");
      style::Icon(canvas.AddChild("Picture").SetSize(100), "play").node().Add<ImageEn>("Icons/pause");
    });
    EXPECT_EQ(driver->TextOf("Word"), english ? "Start" : "开始");
    // The picture was added last, so it is the last node of the tree. In Chinese both nodes keep
    // what they were built with.
    EXPECT_EQ(driver->Tree().back().sprite, english ? "Icons/pause" : "Icons/play");
  }
}

TEST_F(SmallComponents, OnlyAVeryTallScreenChangesTheCamera) {
  // At a width of 1080 the ratios are 2.0 and about 2.22; only the second is tall enough to
  // replace the size 5 with 7.
  for (const auto& [height, size] : {std::pair{2160, 5.f}, {2400, 7.f}}) {
    options.settings.screen = {1080, height};
    Start();
    LoadTestScene([] { NewNode("Camera").Add<Camera>(5.f).node().Add<InitCamera>(7.f); });
    EXPECT_EQ(Camera::Main()->orthographicSize, size);
  }
}

TEST_F(SmallComponents, TheSplashMovesOnAfterHalfASecond) {
  Start();
  Catalog("common").AddScene("Splash/MainMenu", [] {});
  LoadTestScene([] { NewNode("Splash").Add<SplashScene>(); });
  driver->Wait(0.3);
  EXPECT_NE(driver->Scene(), "MainMenu");
  // Two waits of 0.3 seconds bracket the half second: not yet after the first, moved on after the
  // second.
  driver->Wait(0.3);
  EXPECT_EQ(driver->Scene(), "MainMenu");
}

}  // namespace
}  // namespace dozen
