// The names under which the game finds its scenes, panels and sounds, and its colours.
#pragma once

#include "engine/color.h"
#include "games/shikaku/rules/level.h"

namespace dozen::shikaku {

inline constexpr const char* kHubScene = "Home";
inline constexpr const char* kStartScene = "startScene";
inline constexpr const char* kLevelMenuScene = "LevelMenu";
inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kGameScene = "shikaku/GameLevel/Game";

// The roots of the three scenes that lie side by side, from left to right.
inline constexpr const char* kMainMenuRoot = "all_mainMenu";
inline constexpr const char* kLevelMenuRoot = "all_level";
inline constexpr const char* kGameRoot = "all_game";

/// Each difficulty's button, whose name is also the key of its text.
inline constexpr const char* kDifficultyNames[kDifficulties] = {"btneasy", "btnmedium", "btnadvanced",
                                                                "btnhard", "btnexpert"};

inline constexpr const char* kBackgroundMusic = "bgmusic";

/// By region.
inline constexpr Color colors[kMostRegions + 1] = {
    kClear,
    {1, 0, 0, 1},
    {0, 0, 1, 1},
    {1, 0, 1, 1},
    {0, 1, 1, 1},
    {0, 1, 0, 1},
    {1, 0.92156863f, 0.015686275f, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {0.8f, 0.8f, 0.8f, 1},
    {0, 0, 0, 1},
    {0.9882353f, 0.6156863f, 0.6039216f, 1},
    {0.9764706f, 0.8039216f, 0.6784314f, 1},
    {0.78431374f, 0.78431374f, 0.6627451f, 1},
};

}  // namespace dozen::shikaku
