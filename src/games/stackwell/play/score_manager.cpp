/*
 * Keeps the current score and passes its points on to the stored high score and the run's
 * statistics, signalling each change.
 */
#include "games/stackwell/play/score_manager.h"

#include "engine/stored_int.h"
#include "services/config.h"

namespace dozen::Stackwell {
namespace {

StoredInt StoredHighScore() { return {"HighScore"}; }

}  // namespace

// The run's own record is the fallback when none is stored; the result is written back to both
// places, so they start out equal.
ScoreManager::ScoreManager() : highScore_(StoredHighScore().Get(PlayerStats::Get().highScore)) {
  StoredHighScore().Set(highScore_);
  PlayerStats::Get().highScore = highScore_;
}

void ScoreManager::OnScore(int points) {
  currentScore_ += points;
  if (currentScore_ > highScore_) StoredHighScore().Set(highScore_ = currentScore_);
  PlayerStats::Get().totalScore = SaturatingAdd(PlayerStats::Get().totalScore, points);
  onChanged.Emit();
}

void ScoreManager::ResetScore() {
  currentScore_ = 0;
  onChanged.Emit();
}

}  // namespace dozen::Stackwell
