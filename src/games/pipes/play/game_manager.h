// What the game remembers while the app runs, and what it stores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/statics.h"
#include "games/pipes/rules/level.h"

namespace dozen::Plumber {

struct GameManager {
  static GameManager& Get() { return Static<GameManager>(); }
  /// Reads the two lists. One that cannot be read is logged, and is empty.
  GameManager();

  std::vector<LevelGroup> levelGroups;
  std::vector<CellTemplate> cellTemplates;
  /// Whether the home screen opens the current group's levels as it starts.
  bool openLevelSelection = false;
  /// Whether the wheel has opened in this run.
  bool isOpenOnce = false;

  const LevelGroup& currentLevelGroup() const { return levelGroups.at(CurrentLevelGroupIndex()); }
  int CurrentLevelGroupIndex() const;
  static void SetCurrentLevelGroupIndex(int index);
  int CurrentLevelNo() const;
  static void SetCurrentLevelNo(int levelNo);

  static int StarLevel();
  /// How far the player is towards the next rank, from 0 to 1.
  static float StarLevelProgress();
  static void AddStar(int stars);

  /// Makes the present moment that of the last spin.
  static void SetLastSpin();
  /// With no readable moment stored, the wait begins now.
  static bool CanSpin();
};

/// The highest level of the group that has been solved or skipped.
int CompletedLevel(const LevelGroup& group);
void SetLevelCompleted(const LevelGroup& group, int levelNo, float seconds);
/// The cells that hints have fixed on a level since it was last completed. None when the stored list is
/// damaged.
std::optional<std::vector<int>> HintedCells(const LevelGroup& group, int levelNo);
/// An empty list removes it.
void SetHintedCells(const LevelGroup& group, int levelNo, const std::vector<int>& cells);
/// Such as "12 / 50".
std::string CompletedText(const LevelGroup& group);
/// The group's name in the display language: "Easy" over a level, "EASY" on its card and list.
std::string GroupName(const LevelGroup& group);
std::string GroupTitle(const LevelGroup& group);
/// Such as "01 : 05".
std::string AverageCompletedTimeString(const LevelGroup& group);

}  // namespace dozen::Plumber
