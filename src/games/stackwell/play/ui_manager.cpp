/*
 * Shows one popup at a time over a backdrop and ties the flow of time to it: pausing stops game
 * time, and `Resume` closes the popup and starts time again. Every popup is shown through `Open`,
 * which hides the one before. The pause button, the back key and a press on the backdrop each
 * choose their action by whether the game is over, a popup is open or rows are being cleared.
 */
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
  // 3725 seconds give 01:02:05, and 90000, which is 25 hours, wrap round to 01:00:00.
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

void InGameUI::Refresh() {
  score->SetNumber(game->score.currentScore());
  highScore->SetNumber(game->score.highScore());
  // Half the number's width to the left of the middle, and 8 more: a width of 100 puts the crown
  // at -58.
  crown->SetX(-highScore->PreferredSize().x / 2 - 8);
}

void InGameUI::OnRowCleared(int /*row*/) { style::Bump(score->node()); }

void UIManager::OnCreate() {
  game->onGameOver.Connect(*this, &UIManager::ActivateGameOverPopUp);
  game->onPlaying.Connect(*this, [this] {
    After(0.3f, [this] { tween::FadeTo(inGameUI->SetActive(true), 1, 0.2f).InRealTime(); });
  });
}

void UIManager::OnUpdate() {
  if (backKey->lastExitKey || !activePopUp_ || !Input::PointerDown()) return;
  // Only a hit on the backdrop itself counts; a press on something in front of it has another
  // target.
  const Node* pressed = Input::HitAt(Input::PointerPosition()).target;
  if (pressed == panel) OnPressOutside();
}

void UIManager::OnPressOutside() {
  if (!game->IsOver()) return Resume();
  // There is no game to go back to.
  if (activePopUp_.Get() != popUps.gameOverPopUp) Open(*popUps.gameOverPopUp);
}

void UIManager::Open(Node& popUp) {
  // Hiding comes before showing, so opening the popup that is already open leaves it visible.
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
  // The score is copied to the popup before the reset below clears it.
  popUps.gameOverPopUp->Get<GameOverPopUp>().gameOverScore->SetNumber(game->score.currentScore());
  game->score.ResetScore();
  Open(*popUps.gameOverPopUp);
  // The flag is not cleared by a restart, so only the first game over of this component is
  // counted.
  if (!std::exchange(hasCountedGameOver_, true)) AdPacing::CountFailure("GameOverStackwell");
}

void UIManager::Restart() {
  game->audio->PlayUIClick();
  // Time must run again before the restart, whose zoom is in game time and brings in the first
  // piece when it ends.
  Resume();
  game->Restart();
}

bool UIManager::PauseByPlayer() {
  if (game->IsDeleteRowNow() || game->IsOver() || activePopUp_) return false;
  game->audio->PlayUIClick();
  ActivatePausePopUp();
  return true;
}

void GameBackButton::OnClickBackButton() {
  // A refused pause neither saves nor requests an ad.
  if (!ui->PauseByPlayer()) return;
  ui->game->Save();
  AdPacing::Request("GamePauseStackwell");
}

void GamePause::ContinueGame() {
  ui->game->audio->PlayUIClick();
  ui->Resume();
}

void GamePause::BackToMainMenu() {
  ui->game->Save();
  Time::SetScale(1);
  ui->game->SetEnabled(false);  // Nothing moves between the save and the end of the scene.
  Scenes::Load("Home");
}

void GameOverPopUp::BackToMainMenu() {
  Time::SetScale(1);
  Scenes::Load("Home");
}

void SettingsMenu::TurnUpDownSound() {
  // Switched before the click is played, so the click can be heard when the sound comes back and
  // is silent when it goes.
  AudioManager::TurnedDown() = !AudioManager::TurnedDown();
  audio->PlayUIClick();
}

void SettingsMenu::ShowSound(bool on) { soundCross->SetSprite(on ? "Icons/sound_on" : "Icons/sound_off"); }

void CameraShake::OnUpdate() {
  lastExitKey = Input::TakeKey(Key::Back);
  if (!lastExitKey) return;
  GameManager& game = *ui->game;
  // Asked first, because settings or statistics may be open over a finished game, which has
  // nothing to save. After that an open popup means save and leave, clearing rows ignore the key,
  // and otherwise the game pauses and is saved.
  if (game.IsOver()) return ui->popUps.gameOverPopUp->Get<GameOverPopUp>().BackToMainMenu();
  if (ui->activePopUp()) return ui->popUps.gamePausePopUp->Get<GamePause>().BackToMainMenu();
  if (game.IsDeleteRowNow()) return;
  ui->ActivatePausePopUp();
  game.Save();
}

}  // namespace dozen::Stackwell
