/*
 * Keeps the player's progress in one static working list and mirrors it to a file. When the
 * mission screen is created, fresh records made from its cards are merged with what the file
 * holds, and the result becomes the working list from which the cards show their progress. Solving
 * a level changes that list in place and saves it, while a reset goes from file to file and leaves
 * the list alone.
 */
#include "games/drawlines/play/data_manager.h"

#include "engine/device.h"
#include "engine/statics.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/mission.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/config.h"
#include "services/level_controller.h"

namespace dozen::DrawLines {

MissionsData& DataManager::filterdMissionsData() { return Static<MissionsData>(); }

LevelData* DataManager::FindWantedLevelData(int levelID) {
  // Throws std::bad_optional_access when no mission has been chosen, whereas an unknown mission or
  // level is only logged and gives null.
  MissionData* mission = FindMissionDataById(Mission::wantedMission().value().ID, filterdMissionsData());
  LevelData* level = mission ? mission->FindLevelDataById(levelID) : nullptr;
  if (!level) Log::Error("Null {}", mission ? "LevelData" : "MissionData");
  return level;
}

void DataManager::RecordSolve(int levelID, StarsNumber stars) {
  LevelData* solved = FindWantedLevelData(levelID);
  if (!solved) return;
  solved->starsLevel = stars;
  const MissionInfo& mission = *Mission::wantedMission();
  // The bound keeps the last level from looking up a successor, which would log an error for a
  // level that was never there.
  if (LevelData* next = levelID < mission.LevelCount() ? FindWantedLevelData(levelID + 1) : nullptr) {
    next->isLocked = false;
  }
  LevelController::SetMaxLevel(mission.rowsNumber, levelID + 1);
  SaveMissionsDataToFile(filterdMissionsData());
}

void DataManager::ResetData() {
  std::optional<MissionsData> list = LoadMissionsDataFromFile();
  if (!list) return;
  for (MissionData& mission : *list) {
    // Only the ID and the number of levels survive, so the file keeps its shape.
    mission = MissionData::Fresh(mission.ID, static_cast<int>(mission.levelsData.size()));
  }
  SaveMissionsDataToFile(*list);
  Log::Info("Game Data has been reset successfully");
}

std::optional<MissionsData> DataManager::LoadMissionsDataFromFile() {
  platform::DataFolder& folder = Device::Current().data;
  if (!folder.Exists(fileName)) {
    Log::Info("{} is not exists", folder.PathOf(fileName));
    return std::nullopt;
  }
  try {
    return Deserialize(folder.Read(fileName).value_or(""));
  } catch (const std::exception& error) {
    Log::Warning("Exception : {}", error.what());
    // Once the file is moved aside, the next load finds none and starts from an empty list instead
    // of failing again.
    folder.MoveAside(fileName);
    return std::nullopt;
  }
}

void DataManager::SaveMissionsDataToFile(const MissionsData& list) {
  Device::Current().data.Write(fileName, Serialize(list));
}

void DataManager::OnCreate() {
  const MissionsData sceneMissionsData = LoadMissionsDataFromScene();
  if (sceneMissionsData.empty()) return Log::Error("No Mission with 'Mission' tag found");

  MergedData merged =
      GetFilterdMissionsData(sceneMissionsData, LoadMissionsDataFromFile().value_or(MissionsData{}));
  // This replaces the whole list, so a LevelData pointer obtained before it must not be used
  // afterwards.
  filterdMissionsData() = std::move(merged.filterdMissionsData);
  // Must follow the assignment above, since it is the merged list that gets written.
  if (merged.needsToSaveNewData) SaveMissionsDataToFile(filterdMissionsData());
  for (Mission* mission : node().GetAll<Mission>()) {
    if (const MissionData* data = FindMissionDataById(mission->ID, filterdMissionsData())) {
      mission->ShowProgress(*data);
    }
  }
  if (IsEnglish()) ShowEnglishTitles();
}

MissionsData DataManager::LoadMissionsDataFromScene() {
  MissionsData list;
  for (Mission* mission : node().GetAll<Mission>()) {
    list.push_back(MissionData::Fresh(mission->ID, mission->LevelCount()));
  }
  return list;
}

void DataManager::ShowEnglishTitles() {
  constexpr const char* kTitles[] = {"Beginner", "Junior", "Middle", "Advanced", "Expert", "Master"};
  for (const Mission* mission : node().GetAll<Mission>()) {
    // Keeps the index below within kTitles: kFirstMission itself reads entry 0, "Beginner".
    if (mission->ID < kFirstMission || mission->ID > kLastMission) continue;
    mission->title->fontSize = 40 * kUnit;
    mission->title->text = kTitles[mission->ID - kFirstMission];
  }
}

}  // namespace dozen::DrawLines
