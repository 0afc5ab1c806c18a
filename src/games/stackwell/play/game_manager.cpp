#include "games/stackwell/play/game_manager.h"

#include <algorithm>

#include "games/stackwell/play/history_manager.h"
#include "games/stackwell/play/spawn_manager.h"

namespace dozen::Stackwell {
namespace {

// Seconds for each row.
constexpr double kTransitionInterval = 0.8;
constexpr double kFastTransitionInterval = 0.015;
constexpr float kRowClearSeconds = 0.8f;

}  // namespace

void GameManager::OnCreate() {
  BecomeInstance();
  DestroyNamed("DDOL_Camera(Clone)");
}

void GameManager::OnStart() {
  HistoryManager::LoadHistory(grid, score);
  SpawnManager& spawner = SpawnManager::Get();
  if (grid.currentShape() && !spawner.next) spawner.next = SpawnManager::Draw();
  isGameActive_ = grid.currentShape().has_value();
  EnterGamePlayState();
  if (isGameActive_) onSpawned.Emit();
}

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
  lastFall_.reset();
  fallingFast_ = false;
  if (!grid.Enter(SpawnManager::Get().Spawn())) return EnterGameOverState();
  onSpawned.Emit();
}

void GameManager::EnterGameOverState() {
  SetState(State::GameOverState);
  isGameActive_ = false;
  SpawnManager::Get().next.reset();
  HistoryManager::DeleteHistory();

  PlayerStats& stats = PlayerStats::Get();
  stats.highScore = std::max(stats.highScore, score.currentScore());
  ++stats.numberOfGames;
  onGameOver.Emit();
  audio->PlayLoseSound();
}

void GameManager::Restart() {
  clearing_.Stop();
  grid.ClearBoard();
  isGameActive_ = false;
  HistoryManager::DeleteHistory();
  score.ResetScore();
  EnterGamePlayState();
}

void GameManager::OnUpdate() {
  if (state_ == State::GamePlayState && grid.currentShape() && Time::Scale() > 0) FreeFall();
}

void GameManager::InstantFall() { fallingFast_ = grid.currentShape().has_value(); }

void GameManager::FreeFall() {
  constexpr double kRounding = 1e-4;
  const double interval = fallingFast_ ? kFastTransitionInterval : kTransitionInterval;
  if (lastFall_ && Time::Now() - *lastFall_ < interval - kRounding) return;
  lastFall_ = Time::Now();
  audio->PlayDropSound();
  if (grid.Move({0, -1})) return;

  onLanded.Emit();
  grid.Land();
  clearing_ = StartRoutine(PlaceShape());
}

Routine GameManager::PlaceShape() {
  while (ClearLowestFullRow()) co_await Seconds(kRowClearSeconds);
  Spawn();
}

bool GameManager::ClearLowestFullRow() {
  const std::optional<int> row = grid.LowestFullRow();
  if (!row) return false;
  onRowCleared.Emit(*row);
  grid.DeleteRow(*row);
  score.OnScore(kRowPoints);
  audio->PlayLineClearSound();
  return true;
}

void GameManager::Save() {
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
