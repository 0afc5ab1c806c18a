#include "games/blocks/play/game_over.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/scenes.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "services/ads.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::blocks {

// The lost game stays stored, so that a player who leaves now comes back to this offer. Undo can't take the
// loss back.
void GameOver::OnEnable() { GameDataManager::instance()->ForgetSnapshots(); }

void GameOver::OnStart() {
  GameController::instance()->PushWindow(node());
  useTimes->text = fmt::format("剩余{}次机会", GamePlay::instance()->toolUseTimes);
  reviveButton->SetInteractable(GamePlay::instance()->CanRevive());
  AdPacing::CountFailure("GameOverEliminate");
}

void GameOver::setScore(GameMode GamePlayMode, int score, int bestScore, std::string reason) {
  mode = GamePlayMode;
  txtScore->SetNumber(score);
  txtBestScore->text = BestScoreText(bestScore);
  txtGameOverReason->text = std::move(reason);
}

void GameOver::CelebrateRecord() {
  style::Pulse(txtBestScore->node());
  style::Confetti();
}

void GameOver::OnReviveButtonPressed() {
  if (!GamePlay::instance()->CanRevive()) return;
  Sound::Click();
  GamePlay::instance()->Revive();
  GameController::instance()->RestartGamePlay();
  // What was paid for is stored with the price.
  GameDataManager::instance()->Save();
}

void GameOver::OnRetryButtonPressed() {
  Sound::Click();
  GamePlay::instance()->ResetGame();
  GameController::instance()->RestartGamePlay();
}

void GameOver::OnHomeButtonPressed() {
  Sound::Click();
  Prefs().SetString(GameDataManager::GameKey(), "");
  Scenes::Load(kHubScene);
}

// Like home, the player's answer to the offer: the lost game is given up.
void GameOver::OnCloseButtonPressed() {
  Prefs().SetString(GameDataManager::GameKey(), "");
  ClickAndClose();
}

void GameOver::OnShareButtonPressed() { Sound::Click(); }

void GameOver::OnLeaderboardButtonPressed() { Sound::Click(); }

}  // namespace dozen::blocks
