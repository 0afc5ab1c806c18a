#include "games/blocks/play/game_over.h"

#include <fmt/core.h>

#include "engine/device.h"
#include "engine/scenes.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "services/ads.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::blocks {

void GameOver::OnEnable() { GameDataManager::instance()->ResetGameData(); }

void GameOver::OnStart() {
  GameController::instance()->PushWindow(node());
  const int left = GamePlay::instance()->toolUseTimes;
  useTimes->text = Tr(fmt::format("剩余{}次机会", left),
                      fmt::format("{} {} left", left, left == 1 ? "chance" : "chances"));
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

void GameOver::OnCloseButtonPressed() { ClickAndClose(); }

void GameOver::OnShareButtonPressed() { Sound::Click(); }

void GameOver::OnLeaderboardButtonPressed() { Sound::Click(); }

}  // namespace dozen::blocks
