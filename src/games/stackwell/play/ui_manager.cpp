#include "games/stackwell/play/ui_manager.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/scenes.h"
#include "services/ads.h"
#include "style/effects.h"

namespace dozen::Stackwell {
namespace TimeUtil {
namespace {

/// As "hh:mm:ss", within a day.
std::string SecondsToHMS(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace
}  // namespace TimeUtil

void StatsUI::ClearStats() {
  PlayerStats::Get() = {};
  Refresh();
}

void StatsUI::Refresh() {
  const PlayerStats& stats = PlayerStats::Get();
  highScore->SetNumber(stats.highScore);
  totalScore->SetNumber(stats.totalScore);
  numberOfGames->SetNumber(stats.numberOfGames);
  timeSpent->text = TimeUtil::SecondsToHMS(static_cast<int>(stats.timeSpent));
}

void UIManager::OnCreate() {
  game->onGameOver.Connect(*this, &UIManager::ActivateGameOverPopUp);
  game->onPlaying.Connect(*this, [this] {
    After(0.3f, [this] { tween::FadeTo(inGameUI->SetActive(true), 1, 0.2f).InRealTime(); });
  });
}

void UIManager::OnUpdate() {
  if (Input::TakeKey(Key::Back)) return OnBackKey();
  if (!activePopUp_ || !Input::PointerDown()) return;
  const Node* pressed = Input::HitAt(Input::PointerPosition()).target;
  if (pressed == panel) OnPressOutside();
}

void UIManager::OnBackKey() {
  if (activePopUp_) return BackToMainMenu();
  if (game->IsDeleteRowNow()) return;
  ActivatePausePopUp();
  game->Save();
}

void UIManager::OnPressOutside() {
  if (!game->IsOver()) return Resume();
  // There is no game to go back to.
  if (activePopUp_.Get() != popUps.gameOverPopUp) Open(*popUps.gameOverPopUp);
}

void UIManager::Open(Node& popUp) {
  if (activePopUp_) activePopUp_->SetActive(false);
  activePopUp_ = popUp;
  panel->SetActive(true);
  style::EaseIn(popUp.SetActive(true));
}

void UIManager::OpenByButton(Node& popUp) {
  game->audio->PlayUIClick();
  Open(popUp);
}

void UIManager::Resume() {
  if (activePopUp_) std::exchange(activePopUp_, nullptr)->SetActive(false);
  panel->SetActive(false);
  Time::SetScale(1);
}

void UIManager::ActivatePausePopUp() {
  Time::SetScale(0);
  Open(*popUps.gamePausePopUp);
}

void UIManager::ActivateGameOverPopUp() {
  gameOverScore->SetNumber(game->score.currentScore());
  game->score.ResetScore();
  Open(*popUps.gameOverPopUp);
  if (!std::exchange(hasCountedGameOver_, true)) AdPacing::CountFailure("GameOverStackwell");
}

void UIManager::GoBack() {
  game->audio->PlayUIClick();
  ActivatePausePopUp();
}

void UIManager::OnClickBackButton() {
  if (game->IsDeleteRowNow() || game->IsOver()) return;
  GoBack();
  game->Save();
  AdPacing::Request("GamePauseStackwell");
}

void UIManager::ContinueGame() {
  game->audio->PlayUIClick();
  Resume();
}

void UIManager::Restart() {
  ContinueGame();
  game->Restart();
}

void UIManager::BackToMainMenu() {
  game->Save();
  Time::SetScale(1);
  game->SetEnabled(false);  // Nothing moves between the save and the end of the scene.
  Scenes::Load("Home");
}

void UIManager::TurnUpDownSound() {
  AudioManager::TurnedDown() = !AudioManager::TurnedDown();
  game->audio->PlayUIClick();
}

}  // namespace dozen::Stackwell
