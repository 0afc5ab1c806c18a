// The player's progress, and its form in the save file.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dozen::OneLine {

/// Its maps have an entry for each of `LevelData::kStoredWorlds`.
struct PlayerDataObj {
  PlayerDataObj();

  /// By world: "0", then "," and the number of each passed level, in the order of their passing.
  std::map<int, std::string> levelcross;
  /// By world; kept as it was read.
  std::map<int, int> currentLevel;
  /// A copy of the shared hint count, which is never read back.
  int totalhints = 0;

  int LevelCrossedForOneWorld(int worldNumber) const;
  bool IsLevelCrossed(int worldNumber, int levelToWatch) const;
  /// At least 1.
  int GetLargestLevel(int worldNumber) const;
  /// False when it had been passed before.
  bool SetLevelCrossed(int worldNumber, int level);

  bool IsWorldOpen(int worldNumber) const;
  /// A few beyond the highest passed one are open, so that a hard level can be skipped.
  int LastOpenLevel(int worldNumber) const;

  /// Drops the entries of `levelcross` that name no level, or one twice. False when there were none.
  bool DropDamagedEntries();
};

/// As CBOR.
std::string Encode(const PlayerDataObj& record);
/// None when the bytes are not such a record.
std::optional<PlayerDataObj> Decode(std::string_view bytes);

}  // namespace dozen::OneLine
