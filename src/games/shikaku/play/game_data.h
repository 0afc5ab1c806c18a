// What the game's screens share during one visit: the level in play, the progress and the switches.
#pragma once

#include <optional>

#include "engine/ref.h"
#include "games/shikaku/rules/grid.h"

namespace dozen::shikaku {

class MainScript;

namespace Datas {

/// The lines of the current difficulty's text asset in the folder `dataName`; none when it is missing.
std::vector<std::string> getData(std::string_view dataName);

}  // namespace Datas

struct GameData {
  static GameData& getInstance();

  /// Reads level `cLevel` onto a blank grid, and the tips; unlocks the input.
  void resetData();

  /// Fills `levelStates` and `bestScore` from the preferences.
  void LoadProgress();
  /// Stores that the current level is solved.
  void SaveWin();
  int SolvedIn(int ofDifficulty) const;

  int difficulty = 1;
  /// Counted from 0.
  int cLevel = 0;
  /// None when the level could not be read.
  std::optional<Grid> grid;
  /// The regions that the last check found correct.
  int nCorrect = 0;

  bool isWin = false;
  /// The player leaves a won level for the grid, so no new board is wanted.
  bool isOver = false;
  /// A slide or a dialog owns the screen.
  bool isLock = false;

  int tipRemain = 0;
  /// The stamp from which the next tip is counted; see `Tips`.
  std::int64_t tickStartTime = 0;

  /// 1 for each solved level.
  std::array<std::array<int, totalLevel>, kDifficulties> levelStates{};
  /// The solved levels of all difficulties.
  int bestScore = 0;

  /// The music switch.
  bool isSoundOn = false;
  bool isSfxOn = false;

  Ref<MainScript> main;
};

}  // namespace dozen::shikaku
