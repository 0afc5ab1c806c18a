/*
 * Sends HTTP requests through libcurl's multi interface without blocking the caller. `Send` checks
 * a request and queues a transfer, and returns a response object that is filled in later; the
 * transfers move forward only while `Poll` is called repeatedly. The caller's pointer keeps a
 * request alive: a transfer holds its response weakly, and the next `Poll` drops it once nobody
 * else does. Failures, including refused requests, arrive as text in the response's `error`.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/curl_library.h"

namespace dozen::platform {
namespace {

// Keeps libcurl to these two schemes, since it can handle others, such as local files.
constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

/// One request on its way.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::shared_ptr<HttpResponse>& response)
      : multi_(multi), response_(response), limit_(request.maxResponseBytes) {
    Curl()->easySetopt(easy_, CURLOPT_URL, request.url.c_str());
    Curl()->easySetopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Zero would mean no time limit to libcurl, so a tiny value such as 0.0004 s, which truncates
    // to 0 ms, is raised to 1.
    Curl()->easySetopt(easy_, CURLOPT_TIMEOUT_MS,
                       std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    // Keeps libcurl from using signals, which would affect the whole process, for its time limits.
    Curl()->easySetopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that is still running.
    Curl()->easySetopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    Curl()->easySetopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Curl()->easySetopt(easy_, CURLOPT_WRITEDATA, this);

    if (request.method == HttpRequest::Method::Get) {
      Curl()->easySetopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      Curl()->easySetopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
      // A request that starts on https may not be redirected to plain http.
      Curl()->easySetopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https:") ? "https" : kProtocols);
    } else {
      // The size must be set before the copy is made: libcurl then copies that many bytes, even
      // past a zero byte, and the request's body need not outlive this call.
      Curl()->easySetopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Curl()->easySetopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      // The fields above make this a POST with a body; PUT changes just the method's name.
      if (request.method == HttpRequest::Method::Put) Curl()->easySetopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    for (const auto& [name, value] : request.headers) {
      headers_ = Curl()->slistAppend(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    // libcurl does not copy this list, so it has to live as long as the handle.
    Curl()->easySetopt(easy_, CURLOPT_HTTPHEADER, headers_);
    Curl()->multiAddHandle(multi_, easy_);
  }

  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the headers it refers to go last.
    Curl()->multiRemoveHandle(multi_, easy_);
    Curl()->easyCleanup(easy_);
    Curl()->slistFreeAll(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return easy_; }
  bool Abandoned() const { return response_.expired(); }

  // Fills in the response, unless its owner let go of it in the meantime.
  void Finish(CURLcode result) {
    const std::shared_ptr<HttpResponse> response = response_.lock();
    if (!response) return;
    long status = 0;
    Curl()->easyGetinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response->done = true;
    response->status = static_cast<int>(status);
    // libcurl reports this when `Receive` takes less than it was given, which happens here when
    // the limit is passed.
    if (result == CURLE_WRITE_ERROR) {
      response->error = fmt::format("The answer is larger than {} bytes", limit_);
    } else if (result != CURLE_OK) {
      response->error = Curl()->easyStrerror(result);
    } else {
      // The body is handed over for a failing status too: a 404 sets `error` and still keeps the
      // server's answer.
      response->body = std::move(body_);
      if (status / 100 != 2) response->error = fmt::format("HTTP status {}", status);
    }
  }

 private:
  // libcurl's unit size is always 1, so `count` is in bytes. With a limit of 100 and 90 held, a
  // block of 20 is refused whole and ends the transfer, while one of 10 still fits.
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body_.size() + count > transfer.limit_) return 0;
    transfer.body_.append(data, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = Curl()->easyInit();
  curl_slist* headers_ = nullptr;
  std::weak_ptr<HttpResponse> response_;
  std::size_t limit_;
  std::string body_;
};

/// Empty when the request can be sent.
std::string ReasonToRefuse(const HttpRequest& request) {
  if (request.url.empty()) return "No address is set";
  for (const auto& [name, value] : request.headers) {
    // A line break would end the header early and turn the rest into another one.
    if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
  }
  // Past this check the library is known to be there, so `State` and `Transfer` use it without
  // asking again.
  if (!Curl()) return "The network library cannot be loaded";
  return {};
}

}  // namespace

/// Made by the first request: most runs never send one.
struct HttpClient::State {
  State() {
    Curl()->globalInit(CURL_GLOBAL_DEFAULT);
    multi = Curl()->multiInit();
  }
  ~State() {
    // Each transfer's destructor still uses the multi handle, so the transfers must go before it,
    // and the library's own clean-up comes last.
    transfers.clear();
    Curl()->multiCleanup(multi);
    Curl()->globalCleanup();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpResponse> HttpClient::Send(const HttpRequest& request) {
  auto response = std::make_shared<HttpResponse>();
  response->error = ReasonToRefuse(request);
  // A refused request is complete from the start and never reaches libcurl.
  response->done = !response->error.empty();
  if (response->done) return response;

  if (!state_) state_ = std::make_unique<State>();
  auto transfer = std::make_unique<Transfer>(state_->multi, request, response);
  CURL* handle = transfer->Handle();
  state_->transfers[handle] = std::move(transfer);
  return response;
}

void HttpClient::Poll() {
  if (!Busy()) return;
  // Abandoned transfers go first, so no more work is done for them.
  std::erase_if(state_->transfers, [](const auto& entry) { return entry.second->Abandoned(); });

  int count = 0;
  Curl()->multiPerform(state_->multi, &count);
  while (const CURLMsg* message = Curl()->multiInfoRead(state_->multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Takes the transfer out of the map but keeps it alive to the end of this turn. The message
    // becomes invalid once the handle is removed, so its result is read before that.
    const auto finished = state_->transfers.extract(message->easy_handle);
    finished.mapped()->Finish(message->data.result);
  }
}

bool HttpClient::Busy() const { return state_ && !state_->transfers.empty(); }

// Works byte by byte: a space becomes "%20", and a two-byte UTF-8 letter becomes two groups. "/"
// turns into "%2F", so this suits one part of an address, not a whole one.
std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    // Without the cast, a byte above 127 could be negative and would be printed with a minus sign.
    encoded += safe ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace dozen::platform
