/*
 * Keeps the player's selection, unlocks, best moves and stars in the device's preference store.
 * Private helpers pair a key with its permitted range as a StoredInt, and the public functions
 * read it with a fallback or write it. Modes are stored by name, not by number. Several functions
 * take the mode, world or level from the current selection, so that must be set before they are
 * called.
 */
#include "games/ballpath/play/prefs.h"

#include "engine/device.h"
#include "games/ballpath/rules/const.h"
#include "platform/log.h"

namespace dozen::Wendary::Prefs {
namespace {

using Const::NUMLEVEL;
using Const::NUMWORLD;

constexpr const char* kCurrentModeKey = "currentMode";
constexpr const char* kContinueModeKey = "continue_play_mode";

platform::PreferenceStore& Store() { return dozen::Prefs(); }

// Compares the saved text with the name of each known mode. A text that matches none is deleted,
// so later reads take the fallback through the missing key and do not warn again.
LevelMode GetMode(const char* key, LevelMode fallback) {
  if (!Store().HasKey(key)) return fallback;
  for (const LevelMode mode : kModes) {
    if (Store().GetString(key) == NameOf(mode)) return mode;
  }
  Log::Warning("the saved value {} is damaged and is reset", key);
  Store().DeleteKey(key);
  return fallback;
}

// Worlds and levels count from 0, so the largest valid index is one below their number.
StoredInt CurrentWorld() { return {"currentWorld", 0, NUMWORLD - 1}; }
StoredInt CurrentLevel() { return {"currentLevel", 0, NUMLEVEL - 1}; }
// NUMWORLD itself is allowed here, unlike in CurrentWorld, so a caller must check the value before
// using it as a world index.
StoredInt ContinueWorld() { return {"continue_play_world", 0, NUMWORLD}; }
StoredInt ContinueLevel() { return {"continue_play_level", 0, NUMLEVEL - 1}; }

// Holds a count, not an index, so NUMLEVEL is valid and means that the whole world is solved.
StoredInt UnlockedLevel(LevelMode mode, int world) {
  return {fmt::format("unlocked_level_{}_{}", NameOf(mode), world), 0, NUMLEVEL};
}
StoredInt UnlockedWorld(LevelMode mode, int world) {
  return {fmt::format("unlock_world_{}_{}", NameOf(mode), world), 0, 1};
}
// The lower bound of 1 leaves kNoBestMove, which is -1, outside the stored range and free to mean
// that there is no best yet.
StoredInt BestMove(LevelId id) {
  return {fmt::format("best_move_{}_{}_{}", NameOf(id.mode), id.world, id.level), 1};
}
// The mode in the key comes from the current selection, not from a parameter, so changing the mode
// switches to another set of stars.
StoredInt NumStar(int world, int level) {
  return {fmt::format("num_star_{}_{}_{}", NameOf(currentMode()), world, level), 0, Const::kMaxStars};
}

}  // namespace

LevelMode currentMode() { return GetMode(kCurrentModeKey, LevelMode::Classic); }
int currentWorld() { return CurrentWorld().Get(0); }
int currentLevel() { return CurrentLevel().Get(0); }
LevelId Current() { return {currentMode(), currentWorld(), currentLevel()}; }

void SetCurrentMode(LevelMode mode) { Store().SetString(kCurrentModeKey, NameOf(mode)); }
void SetCurrentWorld(int world) { CurrentWorld().Set(world); }
void SetCurrentLevel(int level) { CurrentLevel().Set(level); }

void SetCurrent(LevelId id) {
  SetCurrentMode(id.mode);
  SetCurrentWorld(id.world);
  SetCurrentLevel(id.level);
}

// Falls back to Star, whereas currentMode falls back to Classic.
LevelMode continuePlayMode() { return GetMode(kContinueModeKey, LevelMode::Star); }
int continuePlayWorld() { return ContinueWorld().Get(0); }
int continuePlayLevel() { return ContinueLevel().Get(0); }
void SetContinuePlayMode(LevelMode mode) { Store().SetString(kContinueModeKey, NameOf(mode)); }

void SetContinuePlay(LevelId id) {
  SetContinuePlayMode(id.mode);
  ContinueWorld().Set(id.world);
  ContinueLevel().Set(id.level);
}

int GetUnlockedLevel(LevelMode mode, int world) { return UnlockedLevel(mode, world).Get(0); }
void SetUnlockedLevel(LevelMode mode, int world, int level) { UnlockedLevel(mode, world).Set(level); }
int unlockedLevel() { return GetUnlockedLevel(currentMode(), currentWorld()); }

bool IsWorldUnlocked(LevelMode mode, int world) {
  // World 0 is open without a stored entry; the others need a stored 1.
  return world == 0 || UnlockedWorld(mode, world).Get(0) == 1;
}
void UnlockWorld(LevelMode mode, int world) { UnlockedWorld(mode, world).Set(1); }

int bestMove() { return BestMove(Current()).Get(kNoBestMove); }
void SetBestMove(int moves) { BestMove(Current()).Set(moves); }

int GetNumStar(int world, int level) { return NumStar(world, level).Get(0); }
void SetNumStar(int world, int level, int stars) { NumStar(world, level).Set(stars); }

StoredInt NotiRuby(int number) { return {fmt::format("noti_{}_ruby", number)}; }

}  // namespace dozen::Wendary::Prefs
