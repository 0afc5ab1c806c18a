// The names under which the game finds its scenes, templates, dialogs and sounds.
#pragma once

namespace dozen::Klotski {

inline constexpr const char* kHubScene = "Home";
inline constexpr const char* kHomeScene = "Klotski/_Scenes/Title";
inline constexpr const char* kWorldScene = "Klotski/_Scenes/SelectWorld";
inline constexpr const char* kLevelScene = "Klotski/_Scenes/SelectLevel";
inline constexpr const char* kPlayScene = "Klotski/_Scenes/Main";

inline constexpr const char* kBarPrefab = "Prefabs/Bar";
inline constexpr const char* kRedBarPrefab = "Prefabs/RedBar";
inline constexpr const char* kLevelButtonPrefab = "Prefabs/LevelButton";
inline constexpr const char* kPauseDialog = "Dialogs/PauseDialog";
inline constexpr const char* kEndLevelDialog = "Dialogs/EndLevelDialog";
inline constexpr const char* kShopDialog = "Dialogs/ShopDialog";

enum class DialogType { QuitGame, Pause, Settings, EndGame, YesNo, Ok, Shop, InviteFriends, PromoteQuit };
enum class Effect { Star1, Star2, Star3, Slide };
enum class Track { MainMusic };

/// The game's fixed coordinates are for a canvas of this width; each of its units is `kUnit` design units.
inline constexpr float kCanvasWidth = 540;
inline constexpr float kUnit = 2;

}  // namespace dozen::Klotski
