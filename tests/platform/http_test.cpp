/*
 * Sends real requests to a server on the loopback interface and checks what the client reports.
 * The client moves on only when it is polled, so the fixture's helpers poll in a loop until a
 * response is done or another condition holds. The server's answer depends on the path alone,
 * apart from the default one, which echoes the method and body.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "tests/fixtures/loopback_server.h"

namespace dozen::platform {
namespace {

using fixtures::LoopbackServer;
using Method = HttpRequest::Method;

class Http : public testing::Test {
 protected:
  static LoopbackServer::Response Answer(const LoopbackServer::Request& request) {
    if (request.path == "/missing") return {.status = 404};
    if (request.path == "/silent") return {.neverAnswer = true};
    if (request.path == "/large") return {.body = std::string(100'000, 'x')};
    return {.body = request.method + request.body};
  }

  void PollUntil(const std::function<bool()>& condition) {
    // Ends only when the condition holds, so a request given to Fetch must finish or fail by
    // itself; the silent one does so through its timeout.
    while (!condition()) {
      client.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  HttpResponse Fetch(const HttpRequest& request) {
    const auto response = client.Send(request);
    PollUntil([&] { return response->done; });
    return *response;
  }

  LoopbackServer server{Answer};
  HttpClient client;
};

TEST_F(Http, SendsEachMethodWithItsQueryHeadersAndBody) {
  // Quotes, a space, & and = would break up the query if they were not escaped, and the Chinese
  // text needs its bytes escaped.
  const std::string where = R"({"id":"a&b=c 玩家"})";
  // The length is given because the string would otherwise end at the zero byte, after one
  // character.
  const std::string body("{\0}", 3);
  const std::tuple<Method, std::string, std::string> cases[] = {
      {Method::Get, "GET", ""}, {Method::Post, "POST", body}, {Method::Put, "PUT", body}};
  for (const auto& [method, name, sent] : cases) {
    const HttpResponse response = Fetch({method,
                                         server.Url() + "/echo?where=" + UrlEncode(where),
                                         {{"Content-Type", "application/json"}},
                                         sent});
    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.body, name + sent);
    EXPECT_EQ(server.Requests().back().query.at("where"), where);
    EXPECT_EQ(server.Requests().back().headers.at("Content-Type"), "application/json");
  }
}

TEST_F(Http, ReportsEachKindOfFailure) {
  const std::pair<HttpRequest, std::string> cases[] = {
      {{}, "No address"},
      {{.url = "file:///etc/passwd"}, "protocol"},
      {{.url = server.Url(), .headers = {{"Id", "1\r\nForged: 1"}}}, "line break"},
      {{.url = server.Url() + "/missing"}, "404"},
      {{.url = server.Url() + "/large", .maxResponseBytes = 50'000}, "larger"},
      {{.url = server.Url() + "/silent", .timeoutSeconds = 0.05}, "Timeout"},
  };
  for (const auto& [request, error] : cases) {
    const HttpResponse response = Fetch(request);
    EXPECT_THAT(response.error, testing::HasSubstr(error));
    // A failed request leaves no partial body, not even one that grew past its limit.
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(Http, ASilentServerHoldsUpNothingAndLettingGoCancels) {
  auto waiting = client.Send({.url = server.Url() + "/silent"});
  // Waits until the server has the silent request, so that the next one really runs beside it.
  PollUntil([&] { return !server.Requests().empty(); });
  EXPECT_TRUE(Fetch({.url = server.Url()}).Succeeded());
  EXPECT_FALSE(waiting->done);

  // Dropping the handle is the cancellation; the poll after it lets the client clear the request
  // away.
  waiting.reset();
  client.Poll();
  EXPECT_FALSE(client.Busy());
}

}  // namespace
}  // namespace dozen::platform
