/*
 * Runs the game as a cycle. Entering play zooms the camera, and the zoom's callback sends in a
 * piece unless one is there; each frame then lets that piece fall. A landing starts a routine that
 * clears full rows one by one and spawns the next piece, and a piece that finds no room ends the
 * game. Signals tell the views of each stage, some of them before the grid changes, so their order
 * matters.
 */
#include "games/stackwell/play/game_manager.h"

#include <algorithm>

#include "games/stackwell/play/history_manager.h"
#include "games/stackwell/play/spawn_manager.h"

namespace dozen::Stackwell {
namespace {

constexpr float kRowClearSeconds = 0.8f;

}  // namespace

void GameManager::OnCreate() {
  BecomeInstance();
  DestroyNamed("DDOL_Camera(Clone)");
}

void GameManager::OnStart() {
  HistoryManager::LoadHistory(grid, score);
  SpawnManager& spawner = SpawnManager::Get();
  if (grid.currentShape()) {
    movementController.emplace(grid);
    if (!spawner.next) spawner.next = SpawnManager::Draw();
  }
  // Set before the zoom, whose callback may run at once: with a restored piece `Activate` then
  // leaves it alone, and without one it spawns.
  isGameActive_ = grid.currentShape().has_value();
  EnterGamePlayState();
  if (isGameActive_) onSpawned.Emit();
}

// Play time is added up when the playing state is left or entered again, so a restart in mid-game
// counts the time so far.
void GameManager::SetState(State state) {
  if (state_ == State::GamePlayState)
    PlayerStats::Get().timeSpent += static_cast<float>(Time::Now() - playingSince_);
  state_ = state;
  playingSince_ = Time::Now();
}

void GameManager::EnterGamePlayState() {
  SetState(State::GamePlayState);
  onPlaying.Emit();
  camera->ZoomIn([this] { Activate(); });
}

void GameManager::Activate() {
  if (state_ == State::GamePlayState && !std::exchange(isGameActive_, true)) Spawn();
}

void GameManager::Spawn() {
  movementController.reset();
  if (!grid.Enter(SpawnManager::Get().Spawn())) return EnterGameOverState();
  // Every piece that has settled is stored as the next one comes in, so that a kill loses at most this one.
  HistoryManager::CreateHistory(grid, score);
  movementController.emplace(grid);
  onSpawned.Emit();
}

void GameManager::EnterGameOverState() {
  SetState(State::GameOverState);
  isGameActive_ = false;
  SpawnManager::Get().next.reset();
  HistoryManager::DeleteHistory();

  // The score is read before `onGameOver`, because the popup's handler for that signal resets it
  // to zero.
  PlayerStats& stats = PlayerStats::Get();
  stats.highScore = std::max(stats.highScore, score.currentScore());
  ++stats.numberOfGames;
  onGameOver.Emit();
  audio->PlayLoseSound();
}

void GameManager::Restart() {
  // A routine left running would spawn its own piece into the new game.
  clearing_.Stop();
  grid.ClearBoard();
  movementController.reset();
  isGameActive_ = false;
  HistoryManager::DeleteHistory();
  score.ResetScore();
  EnterGamePlayState();
}

void GameManager::OnUpdate() {
  if (state_ == State::GamePlayState && movementController && Time::Scale() > 0) FreeFall();
}

void GameManager::FreeFall() {
  using Fall = ShapeMovementController::Fall;
  const Fall fall = movementController->ShapeUpdate(Time::Now());
  if (fall == Fall::NotYet) return;
  audio->PlayDropSound();
  if (fall == Fall::OneRow) return;

  // Sent before `Land`, while `currentShape` still holds the piece: the view reads its cells to
  // flash them.
  onLanded.Emit();
  grid.Land();
  movementController.reset();
  clearing_ = StartRoutine(PlaceShape());
}

// Two full rows take two passes with a wait of 0.8 seconds after each, so the next piece comes
// after 1.6 seconds.
Routine GameManager::PlaceShape() {
  while (ClearLowestFullRow()) co_await Seconds(kRowClearSeconds);
  Spawn();
}

bool GameManager::ClearLowestFullRow() {
  const std::optional<int> row = grid.LowestFullRow();
  if (!row) return false;
  // The row's blocks are still in the grid here, so that listeners can find them.
  onRowCleared.Emit(*row);
  grid.DeleteRow(*row);
  score.OnScore(kRowPoints);
  audio->PlayLineClearSound();
  return true;
}

void GameManager::Save() {
  // The remaining rows go without the waits, and the next piece enters at once. That piece may
  // find no room and end the game, so `IsOver` is asked only afterwards.
  if (IsDeleteRowNow()) {
    clearing_.Stop();
    while (ClearLowestFullRow()) {
    }
    Spawn();
  }
  if (!IsOver()) HistoryManager::CreateHistory(grid, score);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

}  // namespace dozen::Stackwell
