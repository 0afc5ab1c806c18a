#include "games/oneline/rules/player_record.h"

#include <nlohmann/json.hpp>

#include "games/oneline/rules/level_data.h"
#include "games/oneline/rules/text.h"
#include "platform/cbor.h"

namespace dozen::OneLine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLevelsOpenAhead = 3;
/// The record, a map in it, and a pair in that.
constexpr int kDepth = 3;

/// An entry that is no number reads as 0.
std::vector<int> EntriesOf(std::string_view list) {
  std::vector<int> entries;
  for (const std::string_view entry : Split(list, ',')) entries.push_back(ToNumber(entry).value_or(0));
  return entries;
}

}  // namespace

PlayerDataObj::PlayerDataObj() {
  for (int world = 1; world <= LevelData::kStoredWorlds; ++world) {
    levelcross[world] = "0";
    currentLevel[world] = 0;
  }
}

int PlayerDataObj::LevelCrossedForOneWorld(int worldNumber) const {
  return std::ssize(EntriesOf(levelcross.at(worldNumber))) - 1;
}

bool PlayerDataObj::IsLevelCrossed(int worldNumber, int levelToWatch) const {
  return std::ranges::count(EntriesOf(levelcross.at(worldNumber)), levelToWatch) > 0;
}

int PlayerDataObj::GetLargestLevel(int worldNumber) const {
  return std::max(1, std::ranges::max(EntriesOf(levelcross.at(worldNumber))));
}

bool PlayerDataObj::SetLevelCrossed(int worldNumber, int level) {
  if (IsLevelCrossed(worldNumber, level)) return false;
  levelcross.at(worldNumber) += "," + std::to_string(level);
  return true;
}

bool PlayerDataObj::IsWorldOpen(int worldNumber) const {
  return worldNumber == 1 || LevelCrossedForOneWorld(worldNumber - 1) >= LevelData::prvLevelToCrossToUnLock;
}

int PlayerDataObj::LastOpenLevel(int worldNumber) const {
  return std::min(GetLargestLevel(worldNumber) + kLevelsOpenAhead, LevelData::totalLevelsPerWorld);
}

bool PlayerDataObj::DropDamagedEntries() {
  const auto stored = std::exchange(levelcross, PlayerDataObj().levelcross);
  for (const auto& [world, list] : stored) {
    for (const int level : EntriesOf(list)) {
      if (level >= 1 && level <= LevelData::totalLevelsPerWorld) SetLevelCrossed(world, level);
    }
  }
  return levelcross != stored;
}

std::string Encode(const PlayerDataObj& record) {
  const Json document{{"levelcross", record.levelcross},
                      {"currentLevel", record.currentLevel},
                      {"totalhints", record.totalhints}};
  std::string bytes;
  Json::to_cbor(document, bytes);
  return bytes;
}

std::optional<PlayerDataObj> Decode(std::string_view bytes) try {
  if (!platform::IsShallowCbor(bytes, kDepth)) return std::nullopt;
  const Json document = Json::from_cbor(bytes);
  PlayerDataObj record;
  const auto readWorlds = [&document]<class Map>(const char* key, Map& worlds) {
    for (const auto& [world, value] : document.at(key).get<Map>()) {
      if (worlds.contains(world)) worlds[world] = value;
    }
  };
  readWorlds("levelcross", record.levelcross);
  readWorlds("currentLevel", record.currentLevel);
  record.totalhints = document.at("totalhints");
  return record;
} catch (const Json::exception&) {
  return std::nullopt;
}

}  // namespace dozen::OneLine
