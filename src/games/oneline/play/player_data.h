// The one-stroke game's save file.
#pragma once

#include "engine/component.h"
#include "engine/statics.h"
#include "games/oneline/rules/player_record.h"

namespace dozen {

/// Each scene of the game has one, which loads the file as it is created.
class PlayerData : public Component, public Singleton<PlayerData> {
 public:
  using PlayerDataObj = OneLine::PlayerDataObj;
  static constexpr const char* kFileName = "userInfo3.dat";

  const PlayerDataObj& Progress() const { return record_; }

  /// A file that cannot be read is moved aside, and the player starts afresh.
  void LoadData();
  /// Also copies the shared hint count into the file.
  void SaveData();
  /// Saves, unless the level had been passed before.
  void SetLevelCrossed(int worldNumber, int level);
  /// Records a level passed for the first time, with the hints that it gives, which may be none.
  void RecordWin(int worldNumber, int level, int gift);

 protected:
  void OnCreate() override;

 private:
  PlayerDataObj record_;
};

}  // namespace dozen
