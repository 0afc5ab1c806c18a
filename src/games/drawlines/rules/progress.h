// Which levels are open and how well they were solved, and the bytes in which that is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/drawlines/rules/stars_rating.h"

namespace dozen::DrawLines {

struct LevelData {
  int ID = 0;  ///< From 1.
  bool isLocked = true;
  StarsNumber starsLevel = StarsNumber::ZERO;  ///< Of the last solve, not the best.

  bool operator==(const LevelData&) const = default;
};

struct MissionData {
  int ID = 0;
  std::vector<LevelData> levelsData;

  /// Level 1 open, the others locked, no stars.
  static MissionData Fresh(int ID, int levelCount);

  /// Null when there is none.
  LevelData* FindLevelDataById(int levelID);
  /// The first open level that has not been solved, or the last open one when all are; 0 when none is open.
  int NextToPlay() const;
  /// The highest ID that has been solved, so the levels passed on the way to it; 0 when none has.
  int SolvedLevels() const;

  bool operator==(const MissionData&) const = default;
};

using MissionsData = std::vector<MissionData>;

/// Null when there is none.
MissionData* FindMissionDataById(int ID, MissionsData& list);

struct MergedData {
  MissionsData filterdMissionsData;
  bool needsToSaveNewData = false;
};

/// One record for each mission of the scene: the file's when it has as many levels, and else the fresh one.
/// A mission with no levels is one that could not be read, and keeps whatever the file has.
MergedData GetFilterdMissionsData(const MissionsData& sceneMissionsData, MissionsData fileMissionsData);

/// As CBOR.
std::string Serialize(const MissionsData& list);
/// Throws unless the bytes hold a sound list.
MissionsData Deserialize(std::string_view bytes);

}  // namespace dozen::DrawLines
