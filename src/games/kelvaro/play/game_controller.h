// The play cycle: loads the chosen level, turns taps into moves and records a solved level.
#pragma once

#include "games/kelvaro/play/level_manager.h"
#include "games/kelvaro/play/step_manager.h"

namespace dozen::Kelvaro {

enum class GameStates { NonPlay, PreGame, Playing, PostGame };

class GameController : public Tracked {
 public:
  struct Settings {
    float waitTimeAfterCom = 0.5f;  ///< Seconds from a solved level to its result.
  };

  GameController(Settings settings, Services services, SquareManager& sqManager, LevelManager& levelManager,
                 StepManager& stepManager)
      : settings_(settings),
        services_(services),
        sqManager_(sqManager),
        levelManager_(levelManager),
        stepManager_(stepManager) {}

  // For the menu to change its screen by.
  Signal<> onLevelLoaded;
  Signal<> onResultDue;

  /// Whether a panel lies over the field: a press of its buttons must not be a move as well.
  std::function<bool()> isFieldCovered;

  void Initialize();
  void Tick();

  /// Being played, or played last; from 1.
  int CurrentLevel() const { return currentLevel_; }
  /// For the home button.
  void StopPlaying() { Enter(GameStates::NonPlay); }

 private:
  void Enter(GameStates state);
  void Click();
  void CompleteLevel();
  void ResponseLevelLoad(int level);
  void ResponseNextLevel();
  void ResponseRestart();
  void ResponseCompleteLvl();

  Settings settings_;
  Services services_;
  SquareManager& sqManager_;
  LevelManager& levelManager_;
  StepManager& stepManager_;
  GameStates state_ = GameStates::NonPlay;
  int currentLevel_ = 1;
  RunningRoutine awaitingResult_;
};

}  // namespace dozen::Kelvaro
