#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace dozen::platform {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

/// One request on its way.
class Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const std::shared_ptr<HttpResponse>& response)
      : multi_(multi), response_(response), limit_(request.maxResponseBytes) {
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name look-up that is still running.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);

    if (request.method == HttpRequest::Method::Get) {
      curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
      curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                       request.url.starts_with("https:") ? "https" : kProtocols);
    } else {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
      if (request.method == HttpRequest::Method::Put) curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, "PUT");
    }

    for (const auto& [name, value] : request.headers) {
      headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_multi_add_handle(multi_, easy_);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return easy_; }
  bool Abandoned() const { return response_.expired(); }

  void Finish(CURLcode result) {
    const std::shared_ptr<HttpResponse> response = response_.lock();
    if (!response) return;
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response->done = true;
    response->status = static_cast<int>(status);
    if (result == CURLE_WRITE_ERROR) {
      response->error = fmt::format("The answer is larger than {} bytes", limit_);
    } else if (result != CURLE_OK) {
      response->error = curl_easy_strerror(result);
    } else {
      response->body = std::move(body_);
      if (status / 100 != 2) response->error = fmt::format("HTTP status {}", status);
    }
  }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body_.size() + count > transfer.limit_) return 0;
    transfer.body_.append(data, count);
    return count;
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::weak_ptr<HttpResponse> response_;
  std::size_t limit_;
  std::string body_;
};

/// Empty when the request can be sent.
std::string ReasonToRefuse(const HttpRequest& request) {
  if (request.url.empty()) return "No address is set";
  for (const auto& [name, value] : request.headers) {
    if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
  }
  return {};
}

}  // namespace

/// Made by the first request: most runs never send one.
struct HttpClient::State {
  State() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
  ~State() {
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  CURLM* multi;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpResponse> HttpClient::Send(const HttpRequest& request) {
  auto response = std::make_shared<HttpResponse>();
  response->error = ReasonToRefuse(request);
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
  std::erase_if(state_->transfers, [](const auto& entry) { return entry.second->Abandoned(); });

  int count = 0;
  curl_multi_perform(state_->multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(state_->multi, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    const auto finished = state_->transfers.extract(message->easy_handle);
    finished.mapped()->Finish(message->data.result);
  }
}

bool HttpClient::Busy() const { return state_ && !state_->transfers.empty(); }

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    encoded += safe ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace dozen::platform
