// What the buttons and sliders of the game's screens do.
#pragma once

#include "engine/ui/slider.h"
#include "games/drawlines/play/dialogs.h"

namespace dozen::DrawLines {

class GameManager;
class Mission;
class TableLevel;

/// Sits on a scene's canvas. Each scene fills in the members that its own controls need.
class UIEvents : public Component {
 public:
  Ref<ConfirmDialog> resetGameConfirmDialog, exitConfirmDialog;
  Ref<GameManager> gameManager;
  /// Its children are the pause items.
  Ref<Node> linePaused;

  void ChangeMusicLevel(const Slider* slider);
  void ChangeEffectsLevel(const Slider* slider);

  void ShowResetGameConfirmDialog() { resetGameConfirmDialog->Show(); }
  void ShowExitConfirmDialog() { exitConfirmDialog->Show(); }
  // The button is "YesButton" or "NoButton".
  void ResetGameConfirmDialogEvent(const Node* button);
  void ExitConfirmDialogEvent(const Node* button);

  void MissionButtonEvent(const Mission* mission);
  void LevelButtonEvent(const TableLevel* level);

  /// Refused while the guide runs.
  void GamePauseButtonEvent();
  void GameContinueEvent();
  void GameRefreshButtonEvent();
  void GameNextButtonEvent();
  void GameBackButtonEvent();
  void AwesomeDialogNextButtonEvent();

  void LoadLevelsScene();
  void LoadGameScene();
  void LoadHomeScene();
  void LoadMainScene();
  void LoadHowToPlayScene();
  void LoadMissionsScene();
  void LoadOptionsScene();

 protected:
  /// On the play screen: fits the header to the screen, and may ask for a rating.
  void OnStart() override;

 private:
  void SetPaused(bool paused);
};

}  // namespace dozen::DrawLines
