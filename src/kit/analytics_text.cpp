/*
 * Polls a request from a routine, one look per frame, then copies a fixed set of values from the
 * JSON reply into the preferences.
 */
#include "kit/analytics_text.h"

#include <nlohmann/json.hpp>

#include "engine/device.h"
#include "platform/http.h"

namespace dozen::kit::GTil {

std::map<std::string, std::string> KnownValues(std::string_view text) {
  // Malformed text gives a discarded value, which is no object, so the check below covers it too.
  const auto values = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::map<std::string, std::string> known;
  if (!values.is_object()) return known;
  for (const char* key : {"ba", "ia", "ra", "bi", "ii", "ri"}) {
    const auto found = values.find(key);
    // A number such as {"ba": 5} is skipped, not converted.
    if (found != values.end() && found->is_string()) known[key] = found->get<std::string>();
  }
  return known;
}

Routine PushInfo(std::string server, std::string path) {
  if (server.empty()) co_return;
  // Avoids a double slash; `path` must bring its own.
  if (server.ends_with('/')) server.pop_back();
  platform::HttpRequest request;
  request.url = server + path;
  const auto response = Device::Current().http.Send(request);
  while (!response->done) co_await NextFrame();
  if (!response->Succeeded()) co_return;
  for (const auto& [key, value] : KnownValues(response->body)) Prefs().SetString(key, value);
}

}  // namespace dozen::kit::GTil
