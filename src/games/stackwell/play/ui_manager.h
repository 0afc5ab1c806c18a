// The popups over the well, their buttons, and the back key.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "games/stackwell/play/game_manager.h"

namespace dozen::Stackwell {

/// The statistics popup's texts.
class StatsUI : public Component {
 public:
  Ref<Text> highScore, totalScore, numberOfGames, timeSpent;

  void ClearStats();

 protected:
  void OnEnable() override { Refresh(); }

 private:
  void Refresh();
};

/// The score and the best score above the well.
class InGameUI : public Component {
 public:
  Ref<GameManager> game;
  Ref<Text> score, highScore;
  /// Sits just left of `highScore`, however wide that is.
  Ref<Node> crown;

  void Refresh();
  void OnRowCleared(int row);
};

class CameraShake;

/// One popup shows at a time. Add it after the `GameManager` and the `CameraShake`: the scene opens paused.
class UIManager : public Component {
 public:
  Ref<GameManager> game;
  Ref<CameraShake> backKey;
  Ref<Node> inGameUI;
  /// The popups' backdrop.
  Ref<Node> panel;
  struct PopUp {
    Ref<Node> gameOverPopUp, settingsPopUp, playerStatsPopUp, gamePausePopUp;
  } popUps;

  Node* activePopUp() const { return activePopUp_.Get(); }

  /// Stops time and opens the pause popup; the caller saves.
  void ActivatePausePopUp();
  /// The click and `ActivatePausePopUp`, refused while rows are being cleared, once the game is over or while
  /// a popup is open. Whether it paused.
  bool PauseByPlayer();
  /// Closes the open popup, and time runs again.
  void Resume();
  void Restart();

  void ActivateSettingsPopUp() { OpenByButton(*popUps.settingsPopUp); }
  void ActivatePlayerStatsPopUp() { OpenByButton(*popUps.playerStatsPopUp); }
  /// From either of those two to the popup that led there.
  void ReturnToMenu() { OpenByButton(game->IsOver() ? *popUps.gameOverPopUp : *popUps.gamePausePopUp); }

 protected:
  void OnCreate() override;
  void OnStart() override { ActivatePausePopUp(); }
  void OnUpdate() override;

 private:
  void ActivateGameOverPopUp();
  void Open(Node& popUp);
  void OpenByButton(Node& popUp);
  void OnPressOutside();

  Ref<Node> activePopUp_;
  bool hasCountedGameOver_ = false;
};

/// The pause button over the well.
class GameBackButton : public Component {
 public:
  Ref<UIManager> ui;

  /// Refused while rows are being cleared or once the game is over.
  void OnClickBackButton();
};

class GamePause : public Component {
 public:
  Ref<UIManager> ui;

  void ContinueGame();
  /// Saves the game, and leaves for the hub.
  void BackToMainMenu();
};

class GameOverPopUp : public Component {
 public:
  Ref<Text> gameOverScore;

  /// Leaves for the hub; there is no game to save.
  void BackToMainMenu();
};

class SettingsMenu : public Component {
 public:
  Ref<AudioManager> audio;
  /// The sound row's icon, crossed out while the sound is down.
  Ref<Image> soundCross;

  void TurnUpDownSound();
  void ShowSound(bool on);
};

/// On the camera: the back key. Add it before the `UIManager`, which leaves alone a press in the frame of a
/// back key.
class CameraShake : public Component {
 public:
  Ref<UIManager> ui;
  /// This frame brought a press of the back key.
  bool lastExitKey = false;

 protected:
  void OnUpdate() override;
};

}  // namespace dozen::Stackwell
