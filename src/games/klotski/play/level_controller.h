// The player's stored progress. Worlds and levels count from 1. A stored value that cannot be right is logged
// and reads as missing.
#pragma once

#include <string>

namespace dozen::Klotski::LevelController {

int GetCurrentWorld();
void SetCurrentWorld(int world);
int GetCurrentLevel(int world);
void SetCurrentLevel(int world, int level);

/// The highest open level; one more than the world has, once its last is solved.
int GetUnlockLevel(int world);
void SetUnlockLevel(int world, int level);
/// How many worlds are open.
int GetUnlockWorld();
void SetUnlockWorld(int worlds);

int GetNumStarInWorld(int world, int level, int fallback);
/// Keeps the most stars ever earned.
void SetNumStarInWorld(int world, int level, int stars);
int CountStars(int world);

int GetBestMove(int world, int level, int fallback);
/// Keeps the fewest moves ever taken.
void SetBestMove(int world, int level, int moves);

// Records that name no world.

int GetCurrentLevel();
void SetCurrentLevel(int level);
int GetUnlockLevel();
void SetUnlockLevel(int level);
int GetMovedLevel();
void SetMovedLevel(int level);
int GetNumStar(int level, int fallback);
void SetNumStar(int level, int stars);

}  // namespace dozen::Klotski::LevelController

namespace dozen::Klotski {

/// The world's name in the display language. Worlds count from 1.
std::string WorldName(int world);

}  // namespace dozen::Klotski
