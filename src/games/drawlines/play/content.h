// The names under which the game finds its scenes and templates, and its units.
#pragma once

namespace dozen::DrawLines {

inline constexpr const char* kHubScene = "Brisolt/_Scenes/Home";
inline constexpr const char* kMissionsScene = "DrawLines/Missions";
inline constexpr const char* kLevelsScene = "DrawLines/Levels";
inline constexpr const char* kGameScene = "DrawLines/Game";
inline constexpr const char* kMainScene = "DrawLines/Main";
inline constexpr const char* kHowToPlayScene = "DrawLines/HowToPlay";
inline constexpr const char* kOptionsScene = "DrawLines/Options";

inline constexpr const char* kCellPrefab = "Prefabs/GridCell";
inline constexpr const char* kCellContentPrefab = "Prefabs/GridCellContent";
inline constexpr const char* kLevelButtonPrefab = "Prefabs/TableLevel";
inline constexpr const char* kStarsEffectPrefab = "Prefabs/StarsEffect";

/// The game's fixed positions and font sizes are for a canvas 648 wide; one of its units is this many design
/// units.
inline constexpr float kUnit = 1080.f / 648;

/// The side of a cell, in its own units.
inline constexpr float kCellSize = 100;

}  // namespace dozen::DrawLines
