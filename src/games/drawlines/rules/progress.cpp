/*
 * Keeps the locks and stars of each mission's levels, and converts them to CBOR and back. Level
 * IDs run from 1 without gaps: Fresh() creates them so, and Deserialize() throws on any other
 * numbering. Stored records then go through GetFilterdMissionsData(), which sets them against the
 * missions of the scene. The Find functions return pointers into the vectors, which hold only
 * until the vector reallocates.
 */
#include "games/drawlines/rules/progress.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/cbor.h"

namespace dozen::DrawLines {
namespace {

using nlohmann::ordered_json;

/// The list, a mission, its levels, and one of those.
constexpr int kDepth = 4;

int ReadInteger(const ordered_json& record, const std::string& name, int lowest, int highest) {
  const ordered_json& value = record.at(name);
  if (!value.is_number_integer() || value < lowest || value > highest) {
    throw std::runtime_error("\"" + name + "\" cannot be right");
  }
  return value;
}

// Throws when the value is not an array. Looping over the value directly would accept a plain
// number as a list of one.
const ordered_json::array_t& AsList(const ordered_json& value) {
  return value.get_ref<const ordered_json::array_t&>();
}

}  // namespace

MissionData MissionData::Fresh(int ID, int levelCount) {
  MissionData mission{ID, {}};
  for (int level = 1; level <= levelCount; ++level) {
    mission.levelsData.push_back({.ID = level, .isLocked = level > 1});
  }
  return mission;
}

LevelData* MissionData::FindLevelDataById(int levelID) {
  const auto found = std::ranges::find(levelsData, levelID, &LevelData::ID);
  return found == levelsData.end() ? nullptr : &*found;
}

int MissionData::NextToPlay() const {
  int newest = 0;
  for (const LevelData& level : levelsData) {
    if (level.isLocked) continue;
    // With 1 and 2 solved and 3 open, this returns 3. With 1 to 3 solved and 4 locked, the loop
    // runs out and `newest` is 3.
    if (level.starsLevel == StarsNumber::ZERO) return level.ID;
    newest = std::max(newest, level.ID);
  }
  return newest;
}

int MissionData::SolvedLevels() const {
  int solved = 0;
  for (const LevelData& level : levelsData) {
    if (level.starsLevel != StarsNumber::ZERO) solved = std::max(solved, level.ID);
  }
  return solved;
}

MissionData* FindMissionDataById(int ID, MissionsData& list) {
  const auto found = std::ranges::find(list, ID, &MissionData::ID);
  return found == list.end() ? nullptr : &*found;
}

MergedData GetFilterdMissionsData(const MissionsData& sceneMissionsData, MissionsData fileMissionsData) {
  MergedData merged;
  for (const MissionData& fresh : sceneMissionsData) {
    const MissionData* stored = FindMissionDataById(fresh.ID, fileMissionsData);
    // A stored record of 20 levels does not fit a mission that now has 25, so the fresh one
    // replaces it and the result is marked for saving.
    const bool fits =
        stored && (fresh.levelsData.empty() || stored->levelsData.size() == fresh.levelsData.size());
    merged.filterdMissionsData.push_back(fits ? *stored : fresh);
    if (!fits) merged.needsToSaveNewData = true;
  }
  return merged;
}

std::string Serialize(const MissionsData& list) {
  ordered_json missions = ordered_json::array();
  for (const MissionData& mission : list) {
    ordered_json levels = ordered_json::array();
    for (const LevelData& level : mission.levelsData) {
      // The stars are written as the enumerator's number, 0 to 3, so reordering `StarsNumber`
      // would change the meaning of saved progress.
      levels.push_back({{"ID", level.ID}, {"isLocked", level.isLocked}, {"starsLevel", level.starsLevel}});
    }
    missions.push_back({{"ID", mission.ID}, {"levelsData", std::move(levels)}});
  }
  std::string bytes;
  ordered_json::to_cbor(missions, bytes);
  return bytes;
}

MissionsData Deserialize(std::string_view bytes) {
  // Nesting is checked before from_cbor() builds anything from the bytes.
  if (!platform::IsShallowCbor(bytes, kDepth)) throw std::runtime_error("the progress file is malformed");
  const ordered_json missions = ordered_json::from_cbor(bytes);
  MissionsData list;
  for (const ordered_json& record : AsList(missions)) {
    MissionData& mission = list.emplace_back();
    mission.ID = ReadInteger(record, "ID", -1, std::numeric_limits<int>::max());
    for (const ordered_json& level : AsList(record.at("levelsData"))) {
      // The ID that the next level must have. It is taken from the list's size, so the levels have
      // to be stored in order.
      const int number = static_cast<int>(mission.levelsData.size()) + 1;
      // The range makes the cast below land on a real enumerator.
      const int stars = ReadInteger(level, "starsLevel", 0, static_cast<int>(StarsNumber::THREE));
      mission.levelsData.push_back({.ID = ReadInteger(level, "ID", number, number),
                                    .isLocked = level.at("isLocked").get<bool>() && number > 1,
                                    .starsLevel = static_cast<StarsNumber>(stars)});
    }
  }
  return list;
}

}  // namespace dozen::DrawLines
