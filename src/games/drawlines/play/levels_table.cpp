/*
 * Rebuilds the buttons of the wanted mission whenever the table is enabled, taking locks and stars
 * from the working list in DataManager. Each button is created, wired to onLevelClick and then set
 * up from its record, while the loop adds up the stars and remembers the newest open button to
 * scroll to.
 */
#include "games/drawlines/play/levels_table.h"

#include <algorithm>

#include "engine/scenes.h"
#include "engine/statics.h"
#include "engine/ui/grid_layout.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/mission.h"
#include "platform/log.h"
#include "services/config.h"

namespace dozen::DrawLines {
namespace {

constexpr GridLayout kTable{.columns = 5, .cell = {176, 176}, .spacing = {26, 26}};
constexpr int kStarsPerLevel = static_cast<int>(StarsNumber::THREE);

// Static finds its object by type, so the number gets a type of its own instead of sharing a plain
// int.
struct ChosenLevel {
  int ID = 1;
};

}  // namespace

void TableLevel::OnStart() {
  if (ID == -1) ID = NumberInName(node().Name()).value_or(ID);
  Text& title = node().Child("LevelTitle").Get<Text>();
  if (title.text.empty()) title.SetNumber(ID);
}

int& LevelsTable::currentLevelID() { return Static<ChosenLevel>().ID; }

void LevelsTable::CreateLevels() try {
  const MissionInfo& mission = Mission::wantedMission().value();
  // The file, not the best level ever reached, says which levels are open: a reset or a damaged file locks
  // them again.
  const MissionData* data = FindMissionDataById(mission.ID, DataManager::filterdMissionsData());
  // With no record of the mission this is 0, which matches no ID: no button is highlighted and
  // none is scrolled to.
  maxLevel_ = data ? data->NextToPlay() : 0;

  Node& parent = levelsParent->Content();
  // The table is filled at each enabling, so the earlier buttons must go first.
  parent.DestroyChildren();
  int stars = 0;
  const Node* lastOpen = nullptr;
  for (int ID = 1; ID <= mission.LevelCount(); ++ID) {
    Node& node = Instantiate(kLevelButtonPrefab, &parent).SetName(fmt::format("Level-{}", ID));
    TableLevel& button = node.Get<TableLevel>();
    node.Get<Button>().onClick.Connect(*this, [this, &button] { onLevelClick.Emit(&button); });
    SettingUpLevel(button, ID);
    stars += static_cast<int>(button.starsNumber);
    // Debug mode opens every level that has a record, so the comparison with maxLevel_ keeps the
    // view on the player's real progress.
    if (ID <= maxLevel_ && node.Get<Button>().IsInteractable()) lastOpen = &node;
  }
  starsText->text = fmt::format("{}/{}", stars, kStarsPerLevel * mission.LevelCount());
  if (!lastOpen) return;
  // The buttons need their places before the view can be centred on one of them.
  kTable.Arrange(parent);
  levelsParent->CentreOn(*lastOpen);
} catch (const std::exception& error) {
  Log::Error("Make sure you selected a mission:message={}", error.what());
}

void LevelsTable::SettingUpLevel(TableLevel& button, int ID) {
  button.ID = ID;
  LevelData* data = DataManager::FindWantedLevelData(ID);
  // Without a record the button has its ID but keeps the prefab's look and its starting stars.
  if (!data) return;
  // Changes the working list itself, so the next RecordSolve writes the opened levels to the file.
  if (Config::SharedConfig().IsDebug()) data->isLocked = false;
  button.starsNumber = data->starsLevel;

  const Node& node = button.node();
  node.Get<Button>().SetInteractable(!data->isLocked);
  node.Child("Lock").SetActive(data->isLocked);
  Panel& face = node.Child("unLock").SetActive(!data->isLocked).Get<Panel>();
  if (ID == maxLevel_) face.color = currentLevelColor;

  Text& title = node.Child("LevelTitle").Get<Text>();
  title.SetNumber(ID);
  if (data->isLocked) {
    title.node().SetY(-38).SetScale(0.6f);
    title.color = style::kQuietText;
  } else {
    // Reads the face colour after the highlight above, so the ink suits the colour actually shown.
    title.color = style::InkOn(face.color);
  }
}

}  // namespace dozen::DrawLines
