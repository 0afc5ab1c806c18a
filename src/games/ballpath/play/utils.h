// What several of the game's screens need: a level's file, its title, and the music.
#pragma once

#include "games/ballpath/rules/level.h"

namespace dozen::Tandrel::Utils {

/// None, with the reason logged, for a level that is missing or malformed.
std::optional<Wendary::Level> GetLevel(Wendary::LevelId id);

/// As the player reads it, counted from 1.
std::string LevelTitle(int levelIndex);

/// Starts one of the two tracks, and later changes to the other if the last change is half a minute old.
void SetMusic();

}  // namespace dozen::Tandrel::Utils
