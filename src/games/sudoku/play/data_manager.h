// The levels of the three sizes, which of them is being played, and the stored progress.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/sudoku/play/base_manager.h"
#include "games/sudoku/rules/clock_time.h"
#include "games/sudoku/rules/level.h"

namespace dozen::Sudoku {

/// How far one size has been solved.
struct Schedule {
  int solved = 0, total = 0;

  /// As "07/140".
  std::string Shown() const;
};

/// Levels, progress and times are those of `currentGameType`.
class DataManager : public BaseManager {
 public:
  using BaseManager::BaseManager;

  GameType currentGameType = GameType::None;

  /// Loads the level files. One that is missing or malformed is logged, and leaves its size without levels.
  void OnInit() override;

  /// -1 while no size is chosen.
  int GetTotalLevel() const;
  /// Null while none is chosen, and after an id that does not exist.
  const SudokuLevel* GetCurrentLevel() const;
  void SetCurrentLevel(int id);

  /// The highest solved id; 0 at first.
  int GetSuccessFulLevel() const;
  /// Never lowers it.
  void SaveSuccessFulLevel(int id);

  /// A stored time that is damaged is logged and counts as none.
  std::optional<ClockTime> GetCurrentLevelBestClearanceTime(int id) const;
  /// Stores `time` only if it is shorter than the best.
  void SetCurrentLevelBestClearanceTime(int id, ClockTime time);

  /// For every size, smallest first.
  std::array<Schedule, 3> GetMainMenuPanelModelSchedule() const;

 private:
  struct Catalogue {
    std::vector<SudokuLevel> levels;
    int currentId = 0;
  };

  std::array<Catalogue, 3> catalogues_;
};

}  // namespace dozen::Sudoku
