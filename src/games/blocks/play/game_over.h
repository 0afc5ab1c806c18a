// The window that a lost game ends on.
#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "games/blocks/rules/mode.h"

namespace dozen::blocks {

/// Its opening deletes the saved game.
class GameOver : public Component {
 public:
  Ref<Text> txtScore, txtBestScore, txtGameOverReason;
  /// Shows the revives that are left.
  Ref<Text> useTimes;
  Ref<Button> reviveButton;
  GameMode mode = GameMode::classic;

  void setScore(GameMode GamePlayMode, int score, int bestScore, std::string reason);
  void CelebrateRecord();

  void OnReviveButtonPressed();
  void OnRetryButtonPressed();
  void OnHomeButtonPressed();
  void OnCloseButtonPressed();
  // There is nothing behind these two, so the window does not show them.
  void OnShareButtonPressed();
  void OnLeaderboardButtonPressed();

 protected:
  void OnEnable() override;
  void OnStart() override;
};

}  // namespace dozen::blocks
