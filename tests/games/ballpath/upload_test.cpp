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
using testing::SizeIs;

// Runs the game against a real HTTP server on this machine. Two clocks are at work: the driver's,
// which moves only when told to, and the real one, on which the answers arrive. The helpers below
// advance them together. Connect must come first, because it sets the store's address before the
// game starts.
class BallpathUpload : public BallpathTest {
 protected:
  /// Opens a board, with five hints, against a store that answers its queries with `queries` in turn and its
  /// writes with `writes`; after those, with no records and with success.
  void Connect(std::vector<Server::Response> queries, std::string user = "ann",
               std::vector<Server::Response> writes = {}) {
    // The answers are captured by value, since the server goes on using them after Connect has
    // returned. Reads and writes have separate counters, so a test can script one without knowing
    // how the two interleave.
    server.emplace([queries, writes, query = 0u, write = 0u](const Server::Request& request) mutable {
      if (request.method == "GET")
        return query < queries.size() ? queries[query++] : Server::Response{.body = R"({"results":[]})"};
      return write < writes.size() ? writes[write++] : Server::Response{.body = "{}"};
    });
    options.settings.progressStoreUrl = server->Url();
    options.settings.progressUserId = std::move(user);
    Give("prompt", 5);
    OpenBoard(Drawn("Sr . Gl  . lr ."));
  }

  void RunWhile(const std::function<bool()>& condition) {
    // Each round gives the game a frame and the network a millisecond of real time. The limit on
    // rounds makes a request that hangs fail the test's checks instead of blocking it.
    for (int waited = 0; waited < 10'000 && condition(); ++waited) {
      driver->Wait(Driver::kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// The methods of the requests, once all are answered and `seconds` have passed.
  std::vector<std::string> Exchange(double seconds = 0) {
    // The wait comes first, so that a retry falling due within it is sent before the loop looks
    // for an idle connection.
    driver->Wait(seconds);
    RunWhile([] { return Device::Current().http.Busy(); });
    requests = server->Requests();
    std::vector<std::string> methods;
    for (const Server::Request& request : requests) methods.push_back(request.method);
    return methods;
  }

  /// The whole seconds before each of the next `count` times that requests are sent.
  std::vector<int> PausesBeforeTheNextRequests(std::size_t count) {
    std::vector<int> pauses;
    std::size_t seen = server->Requests().size();
    for (int seconds = 1; pauses.size() < count && seconds < 1000; ++seconds) {
      driver->Wait(1);
      RunWhile([] { return Device::Current().http.Busy(); });
      if (server->Requests().size() == seen) continue;
      seen = server->Requests().size();
      // Stores the count and sets it to 0, which the loop's increment turns back into 1 for the
      // next pause. The limit of 1000 seconds thus applies to each pause, not to their sum.
      pauses.push_back(std::exchange(seconds, 0));
    }
    return pauses;
  }
  // Time is counted in whole seconds, so a pause may be seen one second late.
  static auto Around(int seconds) { return testing::AllOf(testing::Ge(seconds), testing::Le(seconds + 1)); }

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
  // The user's name holds a non-ASCII character, a quote and an ampersand. The first two must be
  // escaped for JSON, and the ampersand must survive the query string without splitting it.
  EXPECT_EQ(requests[0].query["where"], R"({"userId":"\u674e\"&"})");
  // Five hints less the one just spent leave 4.
  EXPECT_EQ(requests[1].body,
            R"({"userId":"\u674e\"&","ruby":4,"unlockedWorld":0,"unlockedSubworld":0,"unlockedLevel":0})");
  for (Server::Request& request : requests) {
    EXPECT_EQ(request.path, "/parse/classes/GameProgress");
    EXPECT_EQ(request.headers["X-Parse-Application-Id"], "tarnwick");
    EXPECT_EQ(request.headers["Content-Type"], "application/json");
  }
}

TEST_F(BallpathUpload, UploadsTakeTurnsAndALaterOneReplacesTheFirstRecordKeepingWhatTheGameDoesNotOwn) {
  Connect({{.body = R"({"results": []})"}, {.body = R"({"results": [
      {"objectId": "a/../b?", "unlockedWorld": -3000000000, "unlockedSubworld": 1.5,
       "unlockedLevel": 4294967297},
      {"objectId": "second"}]})"}});
  // The second credit comes while the first upload is still under way. It must wait and then query
  // again, so that it finds the record and replaces it instead of creating another.
  kit::CurrencyController::CreditBalance(10);
  kit::CurrencyController::CreditBalance(15);
  ASSERT_THAT(Exchange(), ElementsAre("GET", "POST", "GET", "PUT"));
  // The id is escaped, so its slashes and question mark stay within one segment of the path.
  EXPECT_EQ(requests[3].target, "/parse/classes/GameProgress/a%2F..%2Fb%3F");
  // The game sets the user and the rubies, 5 + 10 + 15 = 30. The other values do not fit a 32-bit
  // integer or are not whole, and must come back exactly as the store sent them.
  EXPECT_EQ(requests[3].body,
            R"({"userId":"ann","ruby":30,"unlockedWorld":-3000000000,"unlockedSubworld":1.5,)"
            R"("unlockedLevel":4294967297,"objectId":"a/../b?"})");
}

// A captive login page, say, must not make the game create a second record.
TEST_F(BallpathUpload, AnAnswerThatSaysNothingOfTheRecordIsAFailedQueryTriedAgainLater) {
  // Six answers that do not say whether a record exists: an error status, a page of HTML, JSON cut
  // short, a null list, an error with status 200, and an id that would change the path. None of
  // them may lead to a POST.
  Connect({{.status = 400, .body = R"({"code":102,"error":"Invalid key name"})"},
           {.body = "<html><body>Log in to the hotel's network"},
           {.body = R"({"results":[)"},
           {.body = R"({"results":null})"},
           {.body = R"({"error":"unauthorized"})"},
           {.body = R"({"results":[{"objectId": ".."}]})"}});
  kit::CurrencyController::CreditBalance(1);
  EXPECT_THAT(Exchange(), ElementsAre("GET"));
  EXPECT_TRUE(TakeLogged("could not be queried: HTTP status 400: Invalid key name (code 102)"));
  // The pauses between tries grow, up to 80 s.
  EXPECT_THAT(PausesBeforeTheNextRequests(6),
              ElementsAre(Around(5), Around(10), Around(20), Around(40), Around(80), Around(80)));
  // One query at first and six more after the pauses. The seventh gets the server's default
  // answer, an empty list, which does say that there is no record, so the POST follows.
  EXPECT_THAT(Exchange(), ElementsAre("GET", "GET", "GET", "GET", "GET", "GET", "GET", "POST"));
  EXPECT_TRUE(TakeLogged(R"(cannot be read (status 200, an answer that begins "<html><body>Log in)"));
  EXPECT_TRUE(TakeLogged(R"(an answer that begins "{"results":[")"));
  EXPECT_TRUE(TakeLogged(R"(an answer that begins "{"results":null}")"));
  EXPECT_TRUE(TakeLogged("(status 200, unauthorized)"));
  EXPECT_TRUE(TakeLogged("no usable objectId"));
  EXPECT_EQ(requests.back().body, R"({"userId":"ann","ruby":6,"unlockedWorld":0,"unlockedSubworld":0,)"
                                  R"("unlockedLevel":0})");
  EXPECT_FALSE(dozen::Prefs().HasKey("progress_upload_due"));
  // Once the record is taken, 200 more seconds bring no further request.
  EXPECT_THAT(Exchange(200), SizeIs(8));
}

TEST_F(BallpathUpload, AWriteThatFailsIsLoggedWithTheServersReasonAndSentAgain) {
  const Server::Response record{.body = R"({"results":[{"objectId":"r1"}]})"};
  Connect({record, record, record}, "ann",
          {{.status = 500}, {.status = 404, .body = R"({"code":101,"error":"Object not found."})"}});
  kit::CurrencyController::CreditBalance(1);
  EXPECT_THAT(Exchange(), ElementsAre("GET", "PUT"));
  EXPECT_TRUE(TakeLogged("did not take the record: HTTP status 500; will try again"));
  // A retry starts again with the query and does not just repeat the write. The pauses after
  // failed writes grow in the same way, 5 and then 10 seconds.
  EXPECT_THAT(Exchange(5), ElementsAre("GET", "PUT", "GET", "PUT"));
  EXPECT_TRUE(TakeLogged("HTTP status 404: Object not found. (code 101)"));
  EXPECT_THAT(Exchange(10), ElementsAre("GET", "PUT", "GET", "PUT", "GET", "PUT"));
  EXPECT_EQ(requests.back().target, "/parse/classes/GameProgress/r1");
  EXPECT_FALSE(dozen::Prefs().HasKey("progress_upload_due"));
}

TEST_F(BallpathUpload, ARecordStillDueIsSentWhenTheGameOpensAfterARestart) {
  Connect({}, "ann", {{.status = 503}});
  driver->Tap("Footer/Hint");
  EXPECT_THAT(Exchange(), ElementsAre("GET", "POST"));
  EXPECT_TRUE(TakeLogged("HTTP status 503"));
  RestartAfterAKill();
  // A minute in the hub sends nothing, although the upload is still due. Opening the game sends
  // it, with the balance of 4 that was stored before the kill.
  EXPECT_THAT(Exchange(60), ElementsAre("GET", "POST"));
  Open({"BtnWendary"});
  EXPECT_THAT(Exchange(), ElementsAre("GET", "POST", "GET", "POST"));
  EXPECT_EQ(requests.back().body, R"({"userId":"ann","ruby":4,"unlockedWorld":0,"unlockedSubworld":0,)"
                                  R"("unlockedLevel":0})");
  EXPECT_FALSE(dozen::Prefs().HasKey("progress_upload_due"));
}

TEST_F(BallpathUpload, PlayGoesOnWhileTheStoreNeverAnswers) {
  Connect({{.neverAnswer = true}});
  driver->Tap("Footer/Hint");
  // Waits until the request has reached the server, so that the level is played with it
  // outstanding. Exchange would not do here, as it waits for the answer.
  RunWhile([this] { return server->Requests().empty(); });
  SolveLevel();
  TapAndSettle("Next");
  EXPECT_EQ(driver->TextOf("Bar/Title"), "Level 2");
  // The request is still open at the end, which shows that nothing above waited for it.
  EXPECT_TRUE(Device::Current().http.Busy());
}

}  // namespace

}  // namespace dozen::Wendary
