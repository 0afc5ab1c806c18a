// The progress upload, over real HTTP.
#include <chrono>
#include <thread>

#include "kit/currency.h"
#include "platform/http.h"
#include "tests/fixtures/loopback_server.h"
#include "tests/games/ballpath/ballpath_test.h"

namespace dozen::Wendary {
namespace {

using Server = fixtures::LoopbackServer;
using testing::ElementsAre;

class BallpathUpload : public BallpathTest {
 protected:
  /// Opens a board, with five hints, against a store that answers its queries with `answers` in turn.
  void Connect(std::vector<Server::Response> answers, std::string user = "ann") {
    server.emplace([answers, next = 0](const Server::Request& request) mutable {
      return request.method == "GET" ? answers.at(next++) : Server::Response{.body = "{}"};
    });
    options.settings.progressStoreUrl = server->Url();
    options.settings.progressUserId = std::move(user);
    Give("prompt", 5);
    OpenBoard(Drawn("Sr . Gl  . lr ."));
  }

  void RunWhile(const std::function<bool()>& condition) {
    for (int waited = 0; waited < 10'000 && condition(); ++waited) {
      driver->Wait(Driver::kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// The methods of the requests, once all are answered.
  std::vector<std::string> Exchange() {
    RunWhile([] { return Device::Current().http.Busy(); });
    requests = server->Requests();
    std::vector<std::string> methods;
    for (const Server::Request& request : requests) methods.push_back(request.method);
    return methods;
  }

  std::optional<Server> server;
  std::vector<Server::Request> requests;
};

TEST_F(BallpathUpload, WithNoUserNothingIsSent) {
  Connect({}, "");
  driver->Tap("Footer/Hint");
  EXPECT_THAT(Exchange(), ElementsAre());
}

TEST_F(BallpathUpload, AHintCreatesTheRecordInPureAscii) {
  Connect({{.body = R"({"results": []})"}}, "李\"&");
  driver->Tap("Footer/Hint");
  ASSERT_THAT(Exchange(), ElementsAre("GET", "POST"));
  EXPECT_EQ(requests[0].query["where"], R"({"userId":"\u674e\"&"})");
  EXPECT_EQ(requests[1].body,
            R"({"userId":"\u674e\"&","ruby":4,"unlockedWorld":0,"unlockedSubworld":0,"unlockedLevel":0})");
  for (Server::Request& request : requests) {
    EXPECT_EQ(request.path, "/parse/classes/GameProgress");
    EXPECT_EQ(request.headers["X-Parse-Application-Id"], "tarnwick");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
  }
}

TEST_F(BallpathUpload, UploadsTakeTurnsAndALaterOneReplacesTheFirstRecord) {
  Connect({{.body = "{}"}, {.body = R"({"results": [
      {"objectId": "a/../b?", "unlockedWorld": 1, "unlockedSubworld": 2, "unlockedLevel": 3},
      {"objectId": "second"}]})"}});
  kit::CurrencyController::CreditBalance(10);
  kit::CurrencyController::CreditBalance(15);
  ASSERT_THAT(Exchange(), ElementsAre("GET", "POST", "GET", "PUT"));
  EXPECT_EQ(requests[3].target, "/parse/classes/GameProgress/a%2F..%2Fb%3F");
  EXPECT_EQ(requests[3].body, R"({"userId":"ann","ruby":30,"unlockedWorld":1,"unlockedSubworld":2,)"
                              R"("unlockedLevel":3,"objectId":"a/../b?"})");
}

TEST_F(BallpathUpload, AFailedQueryOrAnUnnamedRecordWritesNothingAndAMalformedAnswerIsAnEmptyOne) {
  Connect({{.status = 500}, {.body = R"({"results": [{"objectId": ".."}]})"}, {.body = "<html>"}});
  for (int upload = 0; upload < 3; ++upload) kit::CurrencyController::CreditBalance(1);
  EXPECT_THAT(Exchange(), ElementsAre("GET", "GET", "GET", "POST"));
  EXPECT_TRUE(TakeLogged("could not be queried"));
}

TEST_F(BallpathUpload, PlayGoesOnWhileTheStoreNeverAnswers) {
  Connect({{.neverAnswer = true}});
  driver->Tap("Footer/Hint");
  RunWhile([this] { return server->Requests().empty(); });
  SolveLevel();
  TapAndSettle("Next");
  EXPECT_EQ(driver->TextOf("Bar/Title"), "Level 2");
  EXPECT_TRUE(Device::Current().http.Busy());
}

}  // namespace

}  // namespace dozen::Wendary
