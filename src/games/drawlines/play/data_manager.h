// The player's progress, and the file that keeps it.
#pragma once

#include <optional>

#include "engine/component.h"
#include "games/drawlines/rules/progress.h"

namespace dozen::DrawLines {

/// Sits above the mission cards. At every visit of their screen it merges the file with them.
class DataManager : public Component {
 public:
  static constexpr const char* fileName = "drawlines-data.bin";

  /// The working list.
  static MissionsData& filterdMissionsData();
  /// The working list's record of a level of the wanted mission. Null, which is logged, when there is none.
  static LevelData* FindWantedLevelData(int levelID);

  /// Stores a solve of a level of the wanted mission, and opens the level after it.
  static void RecordSolve(int levelID, StarsNumber stars);

  /// Locks the file's levels and takes their stars. The working list follows at the next visit of the mission
  /// screen; the best levels stay.
  static void ResetData();

  /// None when the file is missing, or is unreadable and has been moved aside.
  static std::optional<MissionsData> LoadMissionsDataFromFile();
  static void SaveMissionsDataToFile(const MissionsData& list);

 protected:
  void OnCreate() override;

 private:
  /// Fresh records for the cards, which also get their progress texts.
  MissionsData LoadMissionsDataFromScene();
};

}  // namespace dozen::DrawLines
