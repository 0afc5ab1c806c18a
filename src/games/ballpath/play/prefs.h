// The player's stored progress. A stored value that cannot be right is logged and reads as missing.
#pragma once

#include "engine/stored_int.h"
#include "games/ballpath/rules/level.h"

namespace dozen::Wendary::Prefs {

// The level being played.
LevelMode currentMode();
int currentWorld();
int currentLevel();
LevelId Current();
void SetCurrentMode(LevelMode mode);
void SetCurrentWorld(int world);
void SetCurrentLevel(int level);
void SetCurrent(LevelId id);

// The level that the home screen's Play button opens. After the very last, its world is one too many.
LevelMode continuePlayMode();
int continuePlayWorld();
int continuePlayLevel();
void SetContinuePlayMode(LevelMode mode);
void SetContinuePlay(LevelId id);

/// How many levels of a world are solved, which is also the index of the next.
int GetUnlockedLevel(LevelMode mode, int world);
void SetUnlockedLevel(LevelMode mode, int world, int level);
/// Of the current mode and world.
int unlockedLevel();

bool IsWorldUnlocked(LevelMode mode, int world);
void UnlockWorld(LevelMode mode, int world);

inline constexpr int kNoBestMove = -1;
/// Of the current level.
int bestMove();
void SetBestMove(int moves);

/// The rating of the last solution, in the current mode.
int GetNumStar(int world, int level);
void SetNumStar(int world, int level, int stars);

/// The hints that gift notification `number` announced.
StoredInt NotiRuby(int number);

}  // namespace dozen::Wendary::Prefs
