// The services that play a level, each once in the scene, in the order in which they depend on each other.
#pragma once

#include "games/kelvaro/play/game_controller.h"
#include "games/kelvaro/play/social.h"

namespace dozen::Kelvaro {

struct GameInstaller {
  /// The scene's objects that the services need.
  struct Settings {
    GameFieldManager::SceneSettings field;
    Ref<AudioSource> auSource;
    Ref<Button> btnStepBack;
  };

  explicit GameInstaller(const Settings& scene);
  void Initialize();

  Signals signals;
  AsyncProcessor& async;
  AudioPlayer audioPlayer;
  LeaderBoardSettings leaderBoardSettings;
  ShareSettings shareSettings;
  GameFieldManager gfManager;
  SquareManager sqManager;
  LevelManager levelManager;
  StepManager stepManager;
  GameController gameController;

 private:
  Services Common() { return {signals, async, audioPlayer, gfManager}; }
};

}  // namespace dozen::Kelvaro
