/*
 * Keeps the passed levels of each world as a comma list, answers questions about progress from
 * those lists, and stores the record as CBOR. Each list starts with a "0" that stands for no
 * level, so it is never empty, and counts must leave that entry out. `Decode` checks the shape of
 * the data, while `DropDamagedEntries` sees to what the lists contain.
 */
#include "games/oneline/rules/player_record.h"

#include <cstdint>
#include <limits>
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

/// What makes a record unreadable, beside what the JSON library throws.
struct Unreadable {};

/// A whole number that an int holds. Converting any other number would be undefined.
int WholeNumber(const Json& value) {
  // Fractions, texts and the like are refused rather than rounded or converted.
  if (!value.is_number_integer()) throw Unreadable();
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    throw Unreadable();
  return static_cast<int>(number);
}

std::string Text(const Json& value) { return value.get<std::string>(); }

}  // namespace

PlayerDataObj::PlayerDataObj() {
  for (int world = 1; world <= LevelData::kStoredWorlds; ++world) {
    levelcross[world] = "0";
    currentLevel[world] = 0;
  }
}

int PlayerDataObj::LevelCrossedForOneWorld(int worldNumber) const {
  // "0,1,2" has three entries, of which two are levels.
  return std::ssize(EntriesOf(levelcross.at(worldNumber))) - 1;
}

bool PlayerDataObj::IsLevelCrossed(int worldNumber, int levelToWatch) const {
  return std::ranges::count(EntriesOf(levelcross.at(worldNumber)), levelToWatch) > 0;
}

int PlayerDataObj::GetLargestLevel(int worldNumber) const {
  // A fresh list holds only 0, so the floor of 1 applies.
  return std::max(1, std::ranges::max(EntriesOf(levelcross.at(worldNumber))));
}

bool PlayerDataObj::SetLevelCrossed(int worldNumber, int level) {
  // Keeps duplicates out, which would otherwise count twice towards opening the next world.
  if (IsLevelCrossed(worldNumber, level)) return false;
  levelcross.at(worldNumber) += "," + std::to_string(level);
  return true;
}

bool PlayerDataObj::IsWorldOpen(int worldNumber) const {
  // World 1 is settled first, because there is no list for a world 0 and `at` would throw.
  return worldNumber == 1 || LevelCrossedForOneWorld(worldNumber - 1) >= LevelData::prvLevelToCrossToUnLock;
}

int PlayerDataObj::LastOpenLevel(int worldNumber) const {
  // Goes by the highest level passed, not by how many. A new player gets levels 1 to 4, and after
  // level 48 the sum of 51 is cut to 50.
  return std::min(GetLargestLevel(worldNumber) + kLevelsOpenAhead, LevelData::totalLevelsPerWorld);
}

bool PlayerDataObj::DropDamagedEntries() {
  // Starts from fresh lists and enters each valid level again, which also removes repeats.
  // "0,5,5,x,99" becomes "0,5": "x" reads as 0, and 99 is past the last level. The result tells
  // whether any list changed.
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
  // The depth is checked before the library sees the bytes, because it parses nested values by
  // recursion.
  if (!platform::IsShallowCbor(bytes, kDepth)) return std::nullopt;
  const Json document = Json::from_cbor(bytes);
  PlayerDataObj record;
  // A map keyed by number is a list of pairs.
  const auto readWorlds = [&document](const char* key, auto& worlds, auto read) {
    const Json& pairs = document.at(key);
    if (!pairs.is_array()) throw Unreadable();
    for (const Json& pair : pairs) {
      if (!pair.is_array() || pair.size() != 2) throw Unreadable();
      const int world = WholeNumber(pair[0]);
      // Worlds that the record does not know are passed over, and those absent from the data keep
      // their defaults.
      if (worlds.contains(world)) worlds[world] = read(pair[1]);
    }
  };
  readWorlds("levelcross", record.levelcross, Text);
  readWorlds("currentLevel", record.currentLevel, WholeNumber);
  // A missing key makes `at` throw, so the caller gets either a whole record or none.
  record.totalhints = WholeNumber(document.at("totalhints"));
  return record;
} catch (const Json::exception&) {
  return std::nullopt;
} catch (const Unreadable&) {
  return std::nullopt;
}

}  // namespace dozen::OneLine
