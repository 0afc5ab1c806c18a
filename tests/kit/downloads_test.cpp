/*
 * Fetches pictures and a text from a server on this machine and checks what reaches the callbacks,
 * the cache and the preferences. Game time moves only when the driver waits, while the server
 * answers in real time, so RunUntil advances both together and Finish uses it to see a routine
 * through. The width of a picture is its mark: it tells which answer arrived, or that none did.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "kit/analytics_text.h"
#include "kit/game_master.h"
#include "kit/picture_cache.h"
#include "platform/files.h"
#include "tests/fixtures/loopback_server.h"
#include "tests/kit/kit_test.h"

namespace dozen::kit {
namespace {

using fixtures::LoopbackServer;

std::string Png(int width) { return platform::EncodePng({width, 1, std::vector<platform::Rgba>(width)}); }

class Downloads : public KitTest {
 protected:
  void RunUntil(const std::function<bool()>& done) {
    // Each turn is one game frame and at least a millisecond of real time. The cap of 10000 turns
    // makes a lost answer a failure and not a hang.
    for (int frame = 0; frame < 10000 && !done(); ++frame) {
      driver->Wait(Driver::kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }

  void Finish(Routine routine) {
    // The routine runs on the GameMaster, so StartScene must have been called before.
    const RunningRoutine running = GameMaster::instance()->StartRoutine(std::move(routine));
    RunUntil([&] { return !running.IsRunning(); });
  }

  /// 0 when no picture came.
  int WidthOf(const std::string& url, bool useCached) {
    int width = 0;
    Finish(CUtils::LoadPicture(
        url, [&](const platform::Bitmap& picture) { width = picture.width; }, useCached));
    return width;
  }
};

TEST_F(Downloads, AnAddressCannotChooseItsFile) {
  LoopbackServer server([](const auto& request) {
    return LoopbackServer::Response{.body = Png(request.path.starts_with("/a") ? 2 : 3)};
  });
  StartScene();
  platform::DataFolder& data = Device::Current().data;
  // Bears the same name as the last part of both addresses below, so a cache that trusted that
  // name would overwrite it.
  data.Write("userInfo3.dat", "progress");
  const std::string a = server.Url() + "/a/userInfo3.dat", b = server.Url() + "/b/userInfo3.dat";
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(WidthOf(a, true), 2);
    EXPECT_EQ(WidthOf(b, true), 3);
  }
  // Four pictures were asked for with two requests: the second pass came from the cache, and the
  // two addresses did not share an entry.
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(data.Read("userInfo3.dat"), "progress");
  EXPECT_EQ(std::filesystem::path(CUtils::GetLocalPath("http://x/../../..")).parent_path(),
            data.PathOf("pictures"));
}

TEST_F(Downloads, WhatDoesNotDecodeIsAFailureAndLeavesTheCacheAlone) {
  std::atomic<bool> broken = true;
  LoopbackServer server(
      [&](const auto&) { return LoopbackServer::Response{.body = broken ? "<html>" : Png(2)}; });
  StartScene();
  const std::string url = server.Url() + "/icon.png";
  const auto cache = [&] {
    // Left empty if the callback never comes, in which case value() throws, so silence is not
    // taken for a failed download.
    std::optional<bool> cached;
    Finish(CUtils::CachePicture(url, [&](bool worked) { cached = worked; }));
    return cached.value();
  };
  EXPECT_FALSE(cache());
  EXPECT_EQ(WidthOf(url, true), 0);
  EXPECT_FALSE(CUtils::IsCacheExists(url));
  broken = false;
  EXPECT_TRUE(cache());
  broken = true;
  // The server is broken again and a fresh picture was asked for, yet the copy of width 2 is still
  // there to fall back on.
  EXPECT_EQ(WidthOf(url, false), 2);
}

TEST_F(Downloads, TheFaderFetchesTheAnalyticsTextAndKeepsOnlyItsKnownStrings) {
  LoopbackServer server([](const auto& request) {
    // One known string, one value that is a number and not a string, and one key that belongs to
    // the game. The other answer is JSON cut short.
    return LoopbackServer::Response{.body = request.path == "/good.txt" ? R"({"ba":"1","ia":2,"MyCoin":"9"})"
                                                                        : "{\"ba"};
  });
  kitOptions.holder.analyticsServer = server.Url();
  kitOptions.holder.analyticsFile = "/good.txt";
  StartScene();
  // Nothing here asks for the text: the scene's own services fetch it.
  RunUntil([] { return Prefs().HasKey("ba"); });
  Finish(GTil::PushInfo(server.Url(), "/bad.txt"));
  EXPECT_EQ(Prefs().GetString("ba"), "1");
  EXPECT_FALSE(Prefs().HasKey("ia"));
  // The key has its own value of 0, as -1 would mean that it is missing, and the server's 9 did
  // not replace it.
  EXPECT_EQ(Prefs().GetInt("MyCoin", -1), 0);
}

}  // namespace
}  // namespace dozen::kit
