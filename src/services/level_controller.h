// The stored progress of the hexagon-piece puzzle and the dot-connecting game.
#pragma once

namespace dozen::LevelController {

int GetCurrentLevel();

/// The highest open level of a hexagon-piece world.
int GetUnlockLevel(int world);
void SetUnlockLevel(int world, int level);

/// The best level on the dot grid whose side is `mode`.
int GetMaxLevel(int mode);
/// Never lowers it.
void SetMaxLevel(int mode, int level);

}  // namespace dozen::LevelController
