/*
 * Keeps the score apart from the number on the label. UpdateScore changes score_ and starts Count,
 * which catches the label up. FinishCounting ends that, at the end of the count or when called
 * early, and is where a new best is stored.
 */
#include "games/blocks/play/score_board.h"

#include <limits>

#include "engine/node.h"
#include "services/config.h"
#include "style/basics.h"

namespace dozen::blocks {
namespace {

constexpr int kCountingSteps = 10;
constexpr float kStepSeconds = 0.001f;
constexpr float kCountingScale = 1.2f;

}  // namespace

StoredInt StoredBestScore(GameMode mode) {
  return {"bestscore_" + std::string(NameOf(mode)), 0, std::numeric_limits<int>::max()};
}

std::string BestScoreText(int best) { return Tr("最高分 : ", "Best : ") + std::to_string(best); }

void ScoreBoard::UpdateScore(int ScoreToUpdate) {
  const int before = std::exchange(score_, SaturatingAdd(score_, ScoreToUpdate));
  counting_.Stop();
  counting_ = StartRoutine(Count(before, ScoreToUpdate / kCountingSteps));
}

Routine ScoreBoard::Count(int from, int step) {
  txtScore->node().SetScale(kCountingScale);
  // Adding 57 to 100 gives steps of 5: the label shows 100, 105 and so on to 155, and
  // FinishCounting then puts 157. The wide counter can pass the largest int without overflowing.
  for (long long shown = from; shown <= score_; shown += step) {
    txtScore->SetNumber(shown);
    co_await Seconds(kStepSeconds);
  }
  FinishCounting();
}

void ScoreBoard::FinishCounting() {
  if (!counting_.IsRunning()) return;
  counting_.Stop();
  if (score_ > bestScore_) {
    bestScore_ = score_;
    newRecord_ = true;
    stored_.Set(bestScore_);
  }
  Show();
}

void ScoreBoard::SetScore(int score) {
  // Done first, so points still being counted can set a record before the score is replaced.
  FinishCounting();
  score_ = score;
  Show();
}

void ScoreBoard::Show() {
  txtScore->SetNumber(score_);
  txtScore->node().SetScale(1);
  txtBestScore->text = BestScoreText(bestScore_);
}

}  // namespace dozen::blocks
