// The score, counting up on the screen, and the mode's best.
#pragma once

#include "engine/graphics/text.h"
#include "engine/stored_int.h"
#include "games/blocks/rules/mode.h"

namespace dozen::blocks {

StoredInt StoredBestScore(GameMode mode);

/// "Best : 120", in the player's language.
std::string BestScoreText(int best);

class ScoreBoard : public Component {
 public:
  explicit ScoreBoard(GameMode mode) : stored_(StoredBestScore(mode)), bestScore_(stored_.Get(0)) {}

  Ref<Text> txtScore, txtBestScore;

  int Score() const { return score_; }
  int BestScore() const { return bestScore_; }

  /// Adds to the score at once. The label counts up to it, and a new best is stored when it gets there.
  void UpdateScore(int ScoreToUpdate);
  void FinishCounting();
  /// With no counting.
  void SetScore(int score);

  /// Whether the best has risen since this was last asked.
  bool TakeNewRecord() { return std::exchange(newRecord_, false); }

 private:
  Routine Count(int from, int step);
  void Show();

  StoredInt stored_;
  int bestScore_;
  int score_ = 0;
  bool newRecord_ = false;
  RunningRoutine counting_;
};

}  // namespace dozen::blocks
