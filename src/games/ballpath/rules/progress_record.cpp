/*
 * Translates player records between the program and the JSON of the remote store. Reading is
 * strict about the envelope but lenient about the members of a record. Values that the game does
 * not interpret stay JSON text in between, and the reader and the writer walk the same table of
 * them, so an entry added there is covered both ways.
 */
#include "games/ballpath/rules/progress_record.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace dozen::Wendary {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, std::string ProgressP::*> kKeptValues[] = {
    {"unlockedWorld", &ProgressP::unlockedWorld},
    {"unlockedSubworld", &ProgressP::unlockedSubworld},
    {"unlockedLevel", &ProgressP::unlockedLevel},
};

/// Enough of an answer to recognise it in a log line.
constexpr std::size_t kQuotedBytes = 120;

std::optional<std::string> ReadText(const Json& object, const char* name) {
  if (!object.contains(name) || !object[name].is_string()) return {};
  return object[name].get<std::string>();
}

// Invalid UTF-8 is replaced rather than thrown on, so odd bytes in a user id cannot stop a request
// from being written.
std::string ToAscii(const Json& value) {
  return value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

Progress ReadProgress(const Json& object) {
  Progress record;
  record.userId = ReadText(object, "userId").value_or("");
  record.objectId = ReadText(object, "objectId");
  if (const auto ruby = object.find("ruby"); ruby != object.end() && ruby->is_number_integer()) {
    const auto count = ruby->get<std::int64_t>();
    // A number above the signed 64-bit range wraps when read: 18446744073709551615 becomes -1 and
    // would pass the range test. The unsigned check refuses it, and the count stays 0.
    if (count >= INT32_MIN && count <= INT32_MAX && !(ruby->is_number_unsigned() && count < 0))
      record.ruby = static_cast<int>(count);
  }
  for (const auto& [name, member] : kKeptValues) {
    if (const auto value = object.find(name); value != object.end()) record.*member = ToAscii(*value);
  }
  return record;
}

std::string Printable(std::string_view text) {
  std::string shown;
  // Each byte outside printable ASCII becomes a space, so line breaks in an answer cannot split
  // the log line.
  for (const char c : text.substr(0, kQuotedBytes)) shown += c >= ' ' && c <= '~' ? c : ' ';
  return text.size() > kQuotedBytes ? shown + "..." : shown;
}

}  // namespace

std::optional<QueryData> ParseQueryData(std::string_view json) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object() || !root.contains("results") || !root["results"].is_array()) return std::nullopt;
  QueryData data;
  for (const Json& record : root["results"]) {
    // One entry that is no object voids the whole answer, whereas an empty list is a valid answer
    // with no records.
    if (!record.is_object()) return std::nullopt;
    data.results.push_back(ReadProgress(record));
  }
  return data;
}

std::string DescribeErrorAnswer(std::string_view body) {
  const Json root = Json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (root.is_object() && root.contains("error")) {
    const Json& error = root["error"];
    // A string is taken without its quotes, other values as JSON. The error "Object not found."
    // with code 101 reads "Object not found. (code 101)".
    std::string reason = Printable(error.is_string() ? error.get<std::string>() : ToAscii(error));
    if (root.contains("code")) reason += fmt::format(" (code {})", Printable(ToAscii(root["code"])));
    return reason;
  }
  if (body.empty()) return "an empty answer";
  return fmt::format("an answer that begins \"{}\"", Printable(body));
}

std::string WriteProgress(const Progress& record) {
  Json object{{"userId", record.userId}, {"ruby", record.ruby}};
  for (const auto& [name, member] : kKeptValues) {
    // Parsed back so that the text "12" goes out as the number 12 and not as a string; text that
    // is not JSON goes out as 0.
    Json value = Json::parse(record.*member, nullptr, /*allow_exceptions=*/false);
    object[name] = value.is_discarded() ? Json(0) : std::move(value);
  }
  if (record.objectId) object["objectId"] = *record.objectId;
  return ToAscii(object);
}

std::string WriteUserQuery(const std::string& userId) { return ToAscii({{"userId", userId}}); }

}  // namespace dozen::Wendary
