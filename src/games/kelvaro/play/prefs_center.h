// The game's stored progress and its reading of the app's sound switch.
#pragma once

#include "engine/stored_int.h"

namespace dozen::Kelvaro {

enum class LevelStatus { Passed, UnLocked, Locked };

namespace PrefsCenter {

/// `Locked` when nothing, or nothing known, is stored.
LevelStatus GetLevelStatus(int level);
void SetLevelStatus(int level, LevelStatus status);

/// 0 until the game has been entered.
inline StoredInt GameEnterCount() { return {"GameEnterCount"}; }
/// Counts every solve, also of a level that was passed before.
inline StoredInt LevelsCompleteQTY() { return {"LevelsCompleteQTY"}; }
/// That count at the last achievements report.
inline StoredInt LevelsCompleteQTYRep() { return {"LevelsCompleteQTYRep"}; }

/// Unlike the other games, this one takes a switch that was never stored for off.
bool IsSoundOn();
void SetSoundOn(bool on);

}  // namespace PrefsCenter
}  // namespace dozen::Kelvaro
