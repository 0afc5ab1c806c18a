/*
 * Runs the play cycle as a state machine that moves on in Tick. Choosing a level only sets
 * PreGame; the next Tick loads it, tells the menu and goes to Playing, where presses on the field
 * become square moves. Restart, win, next level and level choice come in as signals that
 * Initialize connects. Enter cancels the awaited result, so that one from an earlier win can't
 * turn up after the state has changed.
 */
#include "games/kelvaro/play/game_controller.h"

#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/input.h"
#include "games/kelvaro/play/prefs_center.h"
#include "style/effects.h"

namespace dozen::Kelvaro {

void GameController::Initialize() {
  // The count is written here only as 1, so it marks the first run: sound is switched on once, and
  // a later choice by the player is kept.
  if (PrefsCenter::GameEnterCount().Get(0) == 0) {
    PrefsCenter::SetSoundOn(true);
    PrefsCenter::GameEnterCount().Set(1);
  }
  // On every entry, because with a damaged status there would be no way to begin.
  if (PrefsCenter::GetLevelStatus(1) == LevelStatus::Locked)
    PrefsCenter::SetLevelStatus(1, LevelStatus::UnLocked);

  Signals& signals = services_.signals;
  signals.RestartSignal.Connect(*this, &GameController::ResponseRestart);
  signals.CompleteLevelSignal.Connect(*this, &GameController::ResponseCompleteLvl);
  signals.NextLevelSignal.Connect(*this, &GameController::ResponseNextLevel);
  signals.LoadChoosenLevelSignal.Connect(*this, &GameController::ResponseLevelLoad);
}

void GameController::Tick() {
  if (state_ == GameStates::Playing) return Click();
  if (state_ != GameStates::PreGame) return;
  levelManager_.LoadLevel(currentLevel_);
  stepManager_.ClearSteps();
  onLevelLoaded.Emit();
  Enter(GameStates::Playing);
}

void GameController::Enter(GameStates state) {
  state_ = state;
  awaitingResult_.Stop();
  sqManager_.Halt();
}

void GameController::Click() {
  if (!Input::PointerDown() || levelManager_.IsRestarting() || isFieldCovered()) return;
  for (const Collider* hit : Collider::AtPoint(Camera::ScreenToWorld(Input::PointerPosition()))) {
    if (const Square* square = hit->node().TryGet<Square>()) return sqManager_.Move(*square);
  }
}

void GameController::ResponseLevelLoad(int level) {
  currentLevel_ = level;
  Enter(GameStates::PreGame);
}

void GameController::ResponseNextLevel() {
  // Two fingers that lift in one frame must not skip a level.
  if (state_ == GameStates::PostGame) ResponseLevelLoad(currentLevel_ + 1);
}

void GameController::ResponseRestart() {
  Enter(GameStates::Playing);
  stepManager_.ClearSteps();
  levelManager_.RestartLevel(currentLevel_);
}

void GameController::ResponseCompleteLvl() {
  // NonPlay is accepted because the level manager waits a moment before it signals the win, and
  // StopPlaying doesn't end that wait. PreGame is refused because currentLevel_ then already names
  // the level to be loaded.
  if (state_ != GameStates::Playing && state_ != GameStates::NonPlay) return;
  CompleteLevel();
  if (state_ == GameStates::NonPlay) return;  // The player left in the moment of winning.
  state_ = GameStates::PostGame;
  for (const Square* square : services_.gfManager.Squares()) style::Bump(*square->body);
  style::Confetti();
  awaitingResult_ = services_.async.After(settings_.waitTimeAfterCom, [this] { onResultDue.Emit(); });
}

void GameController::CompleteLevel() {
  const StoredInt solved = PrefsCenter::LevelsCompleteQTY();
  // Counts solves, not distinct levels: winning level 3 twice adds 2.
  solved.Set(solved.Get(0) + 1);
  PrefsCenter::SetLevelStatus(currentLevel_, LevelStatus::Passed);
  // A next level that is already Passed keeps that status when this one is solved again.
  if (PrefsCenter::GetLevelStatus(currentLevel_ + 1) == LevelStatus::Locked) {
    PrefsCenter::SetLevelStatus(currentLevel_ + 1, LevelStatus::UnLocked);
  }
}

}  // namespace dozen::Kelvaro
