/*
 * Runs a game level after level. StartLevel makes a map, restores or carries on the game, and
 * opens play; UpdateScore then collects points after a delay, and LevelDone leads to the next
 * level or to GameOver. A save does not record the screen as it is: checkState works out how the
 * moves already under way will end, and stores that. The flags for the bonus and the coins, with
 * the points in flight, keep anything from being counted twice.
 */
#include "games/twinkle/play/twinkle_game_play.h"

#include <fmt/core.h>

#include "engine/scenes.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/play/praise.h"
#include "games/twinkle/rules/scoring.h"
#include "services/ads.h"
#include "services/config.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::twinkle {
namespace {

constexpr float kStartWindowSeconds = 3.3f;
constexpr float kFallInSeconds = 2;
constexpr float kBonusDelay = 1.8f;

}  // namespace

void TwinkleGamePlay::OnStart() {
  DestroyNamed("DDOL_Camera(Clone)");
  BecomeInstance();
  StartRoutine(StartLevel());
}

void TwinkleGamePlay::PlaySound(const std::string& name) const {
  if (Config::SharedConfig().AudioOn()) Sound::Play("Sounds/" + name);
}

Routine TwinkleGamePlay::StartLevel() {
  // PlaySound reads this shared setting, so it is brought up to date before the first sound.
  Config::SharedConfig().SetAudioOn(Sound::IsEnabled());
  co_await Seconds(0.1f);

  PlaySound("start");
  map = std::make_unique<TwinkleMap>(*this);
  // Cleared before the save below, since checkState reads isAddScore_ and PayReward reads
  // isAddCoin_; values left from the last level would belong to the wrong one.
  isAddScore_ = isAddCoin_ = false;
  // Must run before the save, which would otherwise overwrite the stored game with the new map.
  const bool restored = RecallGameState();
  // A kill from here on finds this level, its board and the score that it started with.
  SaveGameState();
  pausedInLevel_ = false;
  ShowLevel();

  if (!restored) {
    StartRoutine(Praise(*this, kFireworksOnly));
    StartWindowGo->Play("StartWindow");
    co_await Seconds(kStartWindowSeconds);
  }
  map->ShowStars(!restored);
  co_await Seconds(kFallInSeconds);
  isLevelUp = false;
}

// True only when a board was restored. A passed level or a damaged board still brings its level
// and score, but returns false, so the level opens with the full introduction.
bool TwinkleGamePlay::RecallGameState() {
  // Between two levels of one visit, the store holds nothing newer than the game itself.
  if (isLevelUp) return false;
  const SavedGame saved = SavedGame::Load();
  currentLevel = saved.level;
  CurrentScore = saved.score;
  if (saved.board) map->SetColors(Settled(*saved.board));
  return saved.board.has_value();
}

void TwinkleGamePlay::ShowLevel() {
  TargetScore = GetTargetScore(currentLevel);
  LevelLabel->text = LevelLabel1->text = Tr("关卡:", "Level:") + std::to_string(currentLevel);
  TargetLabel->text = TargetLabel1->text = Tr("目标:", "Target:") + std::to_string(TargetScore);
  // Set before ShowScore, so a restored level whose target is already met shows the finished sign
  // without playing the animation and sound again.
  stageCleared_ = CurrentScore >= TargetScore;
  StageClearGo->Play(stageCleared_ ? "StageClearShown" : "StageClearIdle");
  ShowScore();
}

void TwinkleGamePlay::ShowScore() {
  ScoreLabel->SetNumber(CurrentScore);
  // The bar covers only this level's share. If the last target were 1000 and this one 3000, a
  // score of 1500 would fill (1500 - 1000) / 2000, a quarter.
  const int from = currentLevel > 1 ? GetTargetScore(currentLevel - 1) : 0;
  progress->fillAmount = static_cast<float>(CurrentScore - from) / static_cast<float>(TargetScore - from);
  progress->color = CurrentScore >= TargetScore ? style::kGreen : style::kYellow;
  if (CurrentScore < TargetScore || stageCleared_) return;
  stageCleared_ = true;
  StageClearGo->Play("StageClearShow");
  PlaySound("stage_clear");
}

void TwinkleGamePlay::UpdateScore(int points, float delay) {
  // Points count as in flight until they reach CurrentScore, and both change in one callback. With
  // a score of 200 and 50 on the way, a save gets 250 before and after the landing.
  pointsInFlight_ += points;
  After(delay, [this, points] {
    pointsInFlight_ -= points;
    CurrentScore += points;
    if (points > 0) style::Bump(ScoreLabel->node());
    ShowScore();
  });
}

void TwinkleGamePlay::PayEndBonus(int bonus) {
  // From here the bonus is among the points in flight, so checkState must no longer add its own.
  isAddScore_ = true;
  UpdateScore(bonus, kBonusDelay);
  if (bonus == 0) return;

  Node& text = Instantiate(Prefab("AddScoreTextEnd"), FindNode(kUiRoot)).SetPosition({0, 300}).SetScale(2);
  text.Get<Text>().text = fmt::format("+{}", bonus);
  style::PopIn(text);
  // The text sets off after one second and arrives at two; the bonus joins the score at 1.8, as it
  // draws near.
  tween::MoveToWorld(text, ScoreLabelPosistion(), 1).SetDelay(1);
  tween::ScaleTo(text, 0.33f, 1).SetDelay(1);
  text.DestroyAfter(2.1f);
  PlaySound("reward");
}

// Compares CurrentScore alone, so points still in flight, the bonus included, must have landed
// before this is called.
void TwinkleGamePlay::LevelDone() {
  if (CurrentScore >= TargetScore) return LevelUp();
  StartRoutine(GameOver());
}

void TwinkleGamePlay::LevelUp() {
  ++currentLevel;
  isLevelUp = true;
  StartRoutine(StartLevel());
}

Routine TwinkleGamePlay::GameOver() {
  isGameOver = true;
  // Offered before the card reads BestRecord, so a new record appears on it at once.
  OfferRecord(CurrentScore);
  // The end of the game and its reward are stored together; the card shows the coins a second later.
  ClearGameState();
  PayReward(CurrentScore);
  PlaySound("lose");

  const Node& card = Instantiate(Prefab("GameOver")).Child("Content");
  card.Child("Score/Value").Get<Text>().SetNumber(CurrentScore);
  card.Child("Record/Value").Get<Text>().SetNumber(BestRecord());
  AdPacing::CountFailure("GameOverTwinkle");
  co_await Seconds(1);

  Node& addCoinText = card.Child("AddCoinText");
  addCoinText.Get<Text>().text = Tr("金币+", "Coin add ") + std::to_string(CoinsFor(CurrentScore));
  style::PopIn(addCoinText.SetActive(true));
  PlaySound("coin");
}

void TwinkleGamePlay::PayReward(int finalScore) {
  // The exchange returns the old flag, so only the first call in a level pays, whether it comes
  // from GameOver, OnDestroy or a save.
  if (!std::exchange(isAddCoin_, true)) Config::SharedConfig().AddCoins(CoinsFor(finalScore));
}

void TwinkleGamePlay::OnDestroy() {
  // A player who starts again at once has earned the coins all the same.
  if (isGameOver) PayReward(CurrentScore);
}

SavedGame TwinkleGamePlay::InPlay(const TwinkleMap::Outlook& outlook) const {
  return {SavedGame::State::InPlay, currentLevel, CurrentScore + pointsInFlight_ + outlook.pointsToCome,
          outlook.board};
}

// More than a query: when the level is bound to be lost, it offers the record, pays the coins and
// returns an empty game.
SavedGame TwinkleGamePlay::checkState() {
  const TwinkleMap::Outlook outlook = map->Foresee();
  const SavedGame inPlay = InPlay(outlook);
  // A tool can leave the board with no move while nothing is ending the level: a refresh may still save it,
  // and only the player's next tap on a star ends it.
  if (HasGroup(outlook.board) || (!isAddScore_ && !map->isPoping)) return inPlay;

  int score = inPlay.score;
  // Until PayEndBonus has run, the bonus is worked out here from the stars that will be left.
  if (!isAddScore_) score += EndBonus(map->rStar + CountStars(outlook.board));
  // LevelUp raises currentLevel while the old map is still in place. Passing level 4 therefore
  // stores 5 either way: 4 + 1 before it, 5 after.
  if (score >= TargetScore)
    return {SavedGame::State::LevelPassed, isLevelUp ? currentLevel : currentLevel + 1, score};
  OfferRecord(score);
  PayReward(score);
  return {};
}

void TwinkleGamePlay::SaveGameState() {
  // During StartLevel's first wait there may be no map yet; the store then keeps what it has.
  if (map) checkState().Store();
}

void TwinkleGamePlay::SaveAndStop() {
  SaveGameState();
  StopAllRoutines();
}

}  // namespace dozen::twinkle
