#include "kit/analytics_text.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "platform/http.h"

namespace dozen::kit::GTil {
namespace {

void KeepValues(const std::string& text) {
  const auto values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  for (const char* key : {"ba", "ia", "ra", "bi", "ii", "ri"}) {
    const auto found = values.find(key);
    if (found != values.end() && found->is_string()) Prefs().SetString(key, found->get<std::string>());
  }
}

}  // namespace

Routine PushInfo(std::string server, std::string path) {
  if (server.empty()) co_return;
  if (server.ends_with('/')) server.pop_back();
  platform::HttpRequest request;
  request.url = server + path;
  const auto response = Device::Current().http.Send(request);
  while (!response->done) co_await NextFrame();
  if (response->Succeeded()) KeepValues(response->body);
}

}  // namespace dozen::kit::GTil
