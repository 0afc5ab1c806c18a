// Runs the scene: it owns the levels, the screen stack and the clock, and is the screens' way to them.
#pragma once

#include <optional>

#include "engine/statics.h"
#include "games/sudoku/play/data_manager.h"
#include "games/sudoku/play/timer_manager.h"
#include "games/sudoku/play/ui_manager.h"

namespace dozen::Sudoku {

/// A second one in a scene destroys its own node.
class GameFacade : public Component, private Singleton<GameFacade> {
 public:
  static const Ref<GameFacade>& Instance() { return instance(); }

  // See `DataManager`.
  GameType GetCurrentGameType() const { return dataManager.currentGameType; }
  void SetCurrentGameType(GameType type) { dataManager.currentGameType = type; }
  const SudokuLevel* GetCurrenLecvel() const { return dataManager.GetCurrentLevel(); }
  void SetCurrentLevel(int id) { dataManager.SetCurrentLevel(id); }
  int GetTotalLevel() const { return dataManager.GetTotalLevel(); }
  int GetSuccessFulLevel() const { return dataManager.GetSuccessFulLevel(); }
  void SaveSuccessFulLevel(int id) { dataManager.SaveSuccessFulLevel(id); }
  std::optional<ClockTime> GetCurrentLevelBestClearanceTime(int id) const {
    return dataManager.GetCurrentLevelBestClearanceTime(id);
  }
  void SetCurrentLevelBestClearanceTime(int id, ClockTime time) {
    dataManager.SetCurrentLevelBestClearanceTime(id, time);
  }
  std::array<Schedule, 3> GetMainMenuPanelModelSchedule() const {
    return dataManager.GetMainMenuPanelModelSchedule();
  }

  // See `TimerManager`.
  void StartTimer(Text& text, ClockTime from = {}) { timerManager.StartTimer(text, from); }
  void PauseTimer() { timerManager.PauseTimer(); }
  void ResumeTimer() { timerManager.ResumeTimer(); }
  ClockTime EndTimer() { return timerManager.EndTimer(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override { timerManager.Update(); }

 private:
  friend class Singleton<GameFacade>;

  DataManager dataManager{*this};
  std::optional<UIManager> uIManager;
  TimerManager timerManager{*this};
};

}  // namespace dozen::Sudoku
