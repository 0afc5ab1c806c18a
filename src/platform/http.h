// Web requests that never block a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dozen::platform {

struct HttpRequest {
  enum class Method { Get, Post, Put };
  Method method = Method::Get;
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 20;
  std::size_t maxResponseBytes = std::size_t{8} << 20;
};

/// Filled in by `HttpClient::Poll`. Letting go of it before it is done cancels the request.
struct HttpResponse {
  bool done = false;
  int status = 0;
  std::string body;
  std::string error;  ///< Why there is no usable answer; empty after a 2xx status.

  bool Succeeded() const { return done && error.empty(); }
};

/// Speaks http and https only, and checks certificates.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  /// A request with an empty address sends nothing and is done, as a failure, at once.
  std::shared_ptr<const HttpResponse> Send(const HttpRequest& request);

  /// Moves the requests along; the engine calls it once a frame.
  void Poll();

  /// Whether any request is still on its way.
  bool Busy() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Percent-encodes all but the characters that are safe anywhere in an address.
std::string UrlEncode(std::string_view text);

}  // namespace dozen::platform
