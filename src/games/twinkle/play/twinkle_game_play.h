// The course of a game: levels, score, game over, and keeping a game that is left.
#pragma once

#include <memory>
#include <string>

#include "engine/statics.h"
#include "games/twinkle/play/saved_game.h"
#include "games/twinkle/play/twinkle_map.h"
#include "style/displays.h"

namespace dozen::twinkle {

class TwinkleGamePlay : public Component, public Singleton<TwinkleGamePlay> {
 public:
  BoardGeometry geometry;
  Ref<Node> StarBack;
  Ref<Text> ScoreLabel, LevelLabel, LevelLabel1, TargetLabel, TargetLabel1, BonusState;
  /// Previews the selected group's points.
  Ref<Text> ScoreState;
  Ref<style::ProgressBar> progress;
  Ref<Animator> StageClearGo, StartWindowGo;

  int currentLevel = 1;
  int TargetScore = 0;
  int CurrentScore = 0;
  /// From the end of a level until the next one's stars are in place.
  bool isLevelUp = false;
  bool isGameOver = false;
  /// Null for a moment after the scene has opened.
  std::unique_ptr<TwinkleMap> map;

  /// By its name in "Sounds", while the sound is on.
  void PlaySound(const std::string& name) const;
  /// Where flying points end.
  Vec2 ScoreLabelPosistion() const { return ScoreLabel->node().WorldPosition(); }

  /// The points count as earned at once, and show after `delay` seconds.
  void UpdateScore(int points, float delay);
  void PayEndBonus(int bonus);
  void LevelDone();

  /// Stores the game as it will stand once all that is under way has settled: the end of the level when a pop
  /// has left no move, and otherwise the board, even one that a tool has left without a move. It decides
  /// nothing itself.
  void SaveGameState();
  /// Saves, and stops the game for good: a level that began after the save would clear it again.
  void SaveAndStop();
  static void ClearGameState() { SavedGame{}.Store(); }
  /// Before a retry. What a pause of the app stored during this level stays, for the new scene to restore;
  /// what only a tool stored, against a kill, goes, so that the retry starts a new game.
  void KeepForRetry() const {
    if (!pausedInLevel_) ClearGameState();
  }

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void OnApplicationPause(bool) override {
    pausedInLevel_ = true;
    SaveGameState();
  }
  void OnApplicationQuit() override { SaveGameState(); }

 private:
  Routine StartLevel();
  bool RecallGameState();
  void ShowLevel();
  void ShowScore();
  void LevelUp();
  Routine GameOver();
  void PayReward(int finalScore);
  SavedGame InPlay(const TwinkleMap::Outlook& outlook) const;
  SavedGame checkState();

  int pointsInFlight_ = 0;
  bool stageCleared_ = false;
  bool isAddScore_ = false;
  bool isAddCoin_ = false;
  bool pausedInLevel_ = false;
};

}  // namespace dozen::twinkle
