#include "games/ballpath/rules/progress_record.h"

#include <nlohmann/json.hpp>

namespace dozen::Wendary {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::pair<const char*, int ProgressP::*> kNumbers[] = {
    {"ruby", &ProgressP::ruby},
    {"unlockedWorld", &ProgressP::unlockedWorld},
    {"unlockedSubworld", &ProgressP::unlockedSubworld},
    {"unlockedLevel", &ProgressP::unlockedLevel},
};

std::optional<std::string> ReadText(const Json& object, const char* name) {
  if (!object.contains(name) || !object[name].is_string()) return {};
  return object[name].get<std::string>();
}

Progress ReadProgress(const Json& object) {
  Progress record;
  record.userId = ReadText(object, "userId").value_or("");
  record.objectId = ReadText(object, "objectId");
  for (const auto& [name, member] : kNumbers) {
    if (object.contains(name) && object[name].is_number_integer()) record.*member = object[name];
  }
  return record;
}

std::string ToAscii(const Json& value) {
  return value.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
}

}  // namespace

QueryData ParseQueryData(std::string_view json) {
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  QueryData data;
  if (!root.contains("results") || !root["results"].is_array()) return data;
  for (const Json& record : root["results"]) {
    if (record.is_object()) data.results.push_back(ReadProgress(record));
  }
  return data;
}

std::string WriteProgress(const Progress& record) {
  Json object{{"userId", record.userId}};
  for (const auto& [name, member] : kNumbers) object[name] = record.*member;
  if (record.objectId) object["objectId"] = *record.objectId;
  return ToAscii(object);
}

std::string WriteUserQuery(const std::string& userId) { return ToAscii({{"userId", userId}}); }

}  // namespace dozen::Wendary
