/*
 * Keeps no progress in memory of its own: each getter and setter builds a StoredInt from a key and
 * the range its value may have, then reads or writes through it. The number given to Get is the
 * answer when nothing usable is stored. Stars can only rise and best counts only fall, while the
 * other records take the value they are given. The keys tie the code to what players have already
 * saved, so changing one loses that progress.
 */
#include "games/klotski/play/level_controller.h"

#include <fmt/core.h>

#include "engine/stored_int.h"
#include "games/klotski/rules/const.h"
#include "games/klotski/rules/stars.h"
#include "style/basics.h"

namespace dozen::Klotski::LevelController {
namespace {

/// The best count of a level that has none; a worse one is never stored.
constexpr int kWorstBestMove = 1000;

// Worlds count from 1 and the table from 0. The call to at throws for a world outside the table,
// and so do the level records that take their range from here.
int LevelCount(int world) { return Const::WORLD_LEVELS.at(world - 1); }

StoredInt CurrentWorld() { return {"unclock_bar_current_world", 1, Const::kWorldCount}; }

StoredInt UnlockedWorlds() { return {"unclock_bar_unlocked_world", 1, Const::kWorldCount}; }

StoredInt CurrentLevel(int world) {
  return {fmt::format("unclock_bar_current_level_world_{}", world), 1, LevelCount(world)};
}

// The range reaches one past the world's last level, the value stored when that level is solved.
// In a world of 50 levels, 51 means that all are done.
StoredInt UnlockedLevel(int world) {
  return {fmt::format("unclock_bar_unlocked_level_world_{}", world), 1, LevelCount(world) + 1};
}

StoredInt Stars(int world, int level) {
  return {fmt::format("unclock_bar_num_star_level_{}_{}", world, level), 0, kMaxStars};
}

// Its key carries one number where the other overload's carries two, so level 12 here and level 12
// of world 1 are separate records.
StoredInt Stars(int level) { return {fmt::format("unclock_bar_num_star_level_{}", level), 0, kMaxStars}; }

StoredInt BestMove(int world, int level) {
  // The first world's keys have never carried its number.
  const std::string which = world == 1 ? std::to_string(level) : fmt::format("{}_{}", world, level);
  // Level 12 of world 1 ends in "12", level 3 of world 2 in "2_3". Adding the number to the first
  // world's keys would hide the best counts already stored.
  return {"unclock_bar_best_move_level_" + which, 1, kWorstBestMove};
}

// No world is named, so there is no count of levels to set an upper bound.
StoredInt AnyLevel(const char* key) { return {key, 1}; }

constexpr const char* kCurrentLevelKey = "unclock_bar_current_level";
constexpr const char* kUnlockedLevelKey = "unclock_bar_unlocked_level";
constexpr const char* kMovedLevelKey = "unclock_bar_moved_level";

}  // namespace

int GetCurrentWorld() { return CurrentWorld().Get(1); }
void SetCurrentWorld(int world) { CurrentWorld().Set(world); }
int GetCurrentLevel(int world) { return CurrentLevel(world).Get(1); }
void SetCurrentLevel(int world, int level) { CurrentLevel(world).Set(level); }

int GetUnlockLevel(int world) { return UnlockedLevel(world).Get(1); }
void SetUnlockLevel(int world, int level) { UnlockedLevel(world).Set(level); }
int GetUnlockWorld() { return UnlockedWorlds().Get(1); }
void SetUnlockWorld(int worlds) { UnlockedWorlds().Set(worlds); }

int GetNumStarInWorld(int world, int level, int fallback) { return Stars(world, level).Get(fallback); }
// Replaying a level for fewer stars leaves the better result in place.
void SetNumStarInWorld(int world, int level, int stars) { Stars(world, level).RaiseTo(stars); }

// Goes down from the newest open level, since later ones cannot have been solved yet. With level 4
// the newest and 3, 2 and 1 stars before it, the sum is 6. An unsolved level, or the number one
// past the last, adds 0.
int CountStars(int world) {
  int stars = 0;
  for (int level = GetUnlockLevel(world); level >= 1; --level) stars += GetNumStarInWorld(world, level, 0);
  return stars;
}

int GetBestMove(int world, int level, int fallback) { return BestMove(world, level).Get(fallback); }
// A count of 12 replaces 15, but 15 does not replace 12.
void SetBestMove(int world, int level, int moves) { BestMove(world, level).LowerTo(moves); }

int GetCurrentLevel() { return AnyLevel(kCurrentLevelKey).Get(1); }
void SetCurrentLevel(int level) { AnyLevel(kCurrentLevelKey).Set(level); }
int GetUnlockLevel() { return AnyLevel(kUnlockedLevelKey).Get(1); }
void SetUnlockLevel(int level) { AnyLevel(kUnlockedLevelKey).Set(level); }
int GetMovedLevel() { return AnyLevel(kMovedLevelKey).Get(1); }
void SetMovedLevel(int level) { AnyLevel(kMovedLevelKey).Set(level); }
int GetNumStar(int level, int fallback) { return Stars(level).Get(fallback); }
void SetNumStar(int level, int stars) { Stars(level).RaiseTo(stars); }

}  // namespace dozen::Klotski::LevelController

namespace dozen::Klotski {

// Throws for a world outside the table of names, as the lookup is checked.
std::string WorldName(int world) { return Tr(Const::WORLD_NAMES.at(world - 1)); }

}  // namespace dozen::Klotski
