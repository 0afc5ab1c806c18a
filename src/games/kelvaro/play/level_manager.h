// Reads the level files, builds one level at a time on the field, and tells when it is solved.
#pragma once

#include "games/kelvaro/play/services.h"

namespace dozen::Kelvaro {

class LevelManager : public Tracked {
 public:
  /// Times are seconds.
  struct Settings {
    float restartFlashTime = 0.22f;
    float waitCompleteFireTime = 0.3f;
    bool isCheckLevel = false;  ///< Logs what the design check finds in each level that is built.
    AudioClipHolder auLvlComplete{"Sounds/win"};
  };

  LevelManager(Settings settings, Services services) : settings_(std::move(settings)), services_(services) {}

  /// Fires after each load, with the level's number and whether it could be built.
  Signal<int, bool> onLoaded;

  void Initialize();
  int LevelsQty() const { return static_cast<int>(listLevelData_.size()); }

  /// Counts from 1, in the order of the files' numbers. A level that cannot be built leaves the field empty.
  void LoadLevel(int levelNumber, float alphaOfObjs = 1);
  /// Fades the level out, builds it again and fades it in.
  void RestartLevel(int levelNumber);
  /// Whether the level on the field is fading out to be replaced.
  bool IsRestarting() const { return restarting_.IsRunning(); }
  void TransparencyChanger(float alpha, float duration);

 private:
  bool Build(int levelNumber, float alphaOfObjs);
  /// Returns what the cell now holds, which is `entry` unless the pools could not give that.
  SquareBlocks BuildCell(int cell, SquareBlocks entry);
  void ResponseStarHover();
  void ResponseStarUnHover();

  Settings settings_;
  Services services_;
  std::vector<LevelData> listLevelData_;
  std::vector<Ref<FieldObject>> listFieldObjs_;  ///< With all the cells.
  int levelStars_ = 0, hoverStars_ = 0;
  RunningRoutine restarting_, completing_;
};

}  // namespace dozen::Kelvaro
