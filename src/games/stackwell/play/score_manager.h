// The score, the stored high score, and the statistics of this run of the app.
#pragma once

#include "engine/signal.h"
#include "engine/statics.h"

namespace dozen::Stackwell {

struct PlayerStats {
  static PlayerStats& Get() { return Static<PlayerStats>(); }

  int highScore = 0;
  int totalScore = 0;
  float timeSpent = 0;
  int numberOfGames = 0;
};

class ScoreManager {
 public:
  ScoreManager();

  Signal<> onChanged;

  int currentScore() const { return currentScore_; }
  int highScore() const { return highScore_; }

  void OnScore(int points);
  void ResetScore();

 private:
  int currentScore_ = 0;
  int highScore_ = 0;
};

}  // namespace dozen::Stackwell
