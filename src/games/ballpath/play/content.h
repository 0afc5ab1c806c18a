// The names under which the game finds its scenes, templates, dialogs and sounds.
#pragma once

#include "engine/camera.h"
#include "games/ballpath/rules/const.h"
#include "platform/language.h"

namespace dozen::Wendary {

inline constexpr const char* kHomeScene = "Wendary/_Scenes/Homeball";
/// Positions in the app's scene list.
inline constexpr int kHubScene = 0, kWorldScene = 8, kLevelScene = 9, kPlayScene = 10;

inline constexpr const char* kTilePrefab = "Prefabs/Tile";
inline constexpr const char* kTileHintPrefab = "Prefabs/TileHint";
inline constexpr const char* kBallPrefab = "Prefabs/Ball";
inline constexpr const char* kStarPrefab = "Prefabs/Star";
inline constexpr const char* kPauseDialog = "Dialogs/PauseDialog";
inline constexpr const char* kWinDialog = "Dialogs/WinDialog";
inline constexpr const char* kRateDialog = "Dialogs/RateDialog";

// clang-format off
enum class DialogType {
  PromoteQuit, PromotePopup, QuitGame, Pause, Settings, YesNo, Ok, InviteFriends = 8, RateGame, Win, UnlockPackage,
};
// clang-format on
enum class Effect { Slide, Win, GetStar, BallEnd, Star1, Star2, Star3 };
enum class Track { None, Background1, Background2 };

using WorldName = platform::Translated;
inline constexpr WorldName kWorldNames[Const::NUMWORLD] = {
    {"新手", "Beginner"}, {"初级", "Junior"}, {"高级", "Advanced"}, {"大师", "Master"}};

/// The game's fixed coordinates, its board units, are for a canvas of this width; each is `kUnit` design
/// units.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kUnit = 1.5f;

/// On such a screen the level list and the play scene are laid out differently.
inline bool IsVeryTall() { return Screen::Ratio() > 2.1f; }

}  // namespace dozen::Wendary
