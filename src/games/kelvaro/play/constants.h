// The names under which the game finds its scenes, levels and templates.
#pragma once

namespace dozen::Kelvaro::Constants {

inline constexpr const char* kHubScene = "Home";
// Register lists BuildScene under this name, so whoever loads the scene should use the constant.
inline constexpr const char* kScene = "Kelvaro/Kelvaro_Scene";
inline constexpr const char* kLevelsFolder = "Levels";

// Each template name from here on is paired with a builder in Register. A name changed here
// changes in both places, while a literal copy elsewhere would no longer match.
inline constexpr const char* kCellPrefab = "Prefabs/Cell";
inline constexpr const char* kDirChangerPrefab = "Prefabs/DirChanger";
inline constexpr const char* kStarPrefab = "Prefabs/Star";
inline constexpr const char* kColorChangerPrefab = "Prefabs/ColorChanger";
inline constexpr const char* kTeleportPrefab = "Prefabs/Teleport";
inline constexpr const char* kSquarePrefab = "Prefabs/Square";
inline constexpr const char* kLevelButtonPrefab = "Prefabs/BtnLevel";

}  // namespace dozen::Kelvaro::Constants
