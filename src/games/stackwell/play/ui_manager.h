// The popups over the well, their buttons, and the back key.
#pragma once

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

/// One popup shows at a time. Add it after the `GameManager`: the scene opens paused.
class UIManager : public Component {
 public:
  Ref<GameManager> game;
  Ref<Node> inGameUI;
  /// The popups' backdrop.
  Ref<Node> panel;
  struct PopUp {
    Ref<Node> gameOverPopUp, settingsPopUp, playerStatsPopUp, gamePausePopUp;
  } popUps;
  Ref<Text> gameOverScore;

  /// The pause button.
  void OnClickBackButton();
  /// Pauses without saving.
  void GoBack();
  void ContinueGame();
  void Restart();
  void BackToMainMenu();

  void ActivateSettingsPopUp() { OpenByButton(*popUps.settingsPopUp); }
  void ActivatePlayerStatsPopUp() { OpenByButton(*popUps.playerStatsPopUp); }
  /// From either of those two to the popup that led there.
  void ReturnToMenu() { OpenByButton(game->IsOver() ? *popUps.gameOverPopUp : *popUps.gamePausePopUp); }
  void TurnUpDownSound();

 protected:
  void OnCreate() override;
  void OnStart() override { ActivatePausePopUp(); }
  void OnUpdate() override;

 private:
  void ActivatePausePopUp();
  void ActivateGameOverPopUp();
  void Open(Node& popUp);
  void OpenByButton(Node& popUp);
  void Resume();
  void OnBackKey();
  void OnPressOutside();

  Ref<Node> activePopUp_;
  bool hasCountedGameOver_ = false;
};

}  // namespace dozen::Stackwell
