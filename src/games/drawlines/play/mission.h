// A grid size with its levels, and which of them the player has chosen.
#pragma once

#include <optional>

#include "engine/color.h"
#include "engine/graphics/text.h"
#include "games/drawlines/rules/level.h"
#include "games/drawlines/rules/progress.h"
#include "style/displays.h"

namespace dozen::DrawLines {

/// The number after the "-" of a name such as "Mission-3".
std::optional<int> NumberInName(std::string_view name);

/// What a mission is, apart from its card.
struct MissionInfo {
  int ID = -1;
  Color missionColor = kWhite;
  std::string missionTitle = "New Mission";
  int rowsNumber = 0, colsNumber = 0;
  /// It has no levels when the mission's file could not be read.
  LevelsManager levelsManagerComponent;

  int LevelCount() const { return static_cast<int>(levelsManagerComponent.levels.size()); }
};

/// A card of the mission screen. Its node's name says which mission it is.
class Mission : public Component, public MissionInfo {
 public:
  /// Outlives the mission screen. None until a card has been tapped.
  static std::optional<MissionInfo>& wantedMission();

  Ref<Text> title, progress;
  Ref<style::ProgressBar> bar;

  /// From the record of its levels, as the level table shows them.
  void ShowProgress(const MissionData& data);

 protected:
  void OnAttach() override;

 private:
  void LoadLevels();
};

}  // namespace dozen::DrawLines
