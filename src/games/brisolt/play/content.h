// The names and numbers under which the game finds its scenes and dialogs.
#pragma once

namespace dozen::Brisolt {

// Positions in the scene list.
inline constexpr int kHubScene = 0, kWorldScene = 4, kLevelScene = 5, kPlayScene = 6;

inline constexpr const char* kPauseDialog = "Dialogs/PauseDialog";
inline constexpr const char* kCompleteDialog = "Dialogs/CompleteDialog";

/// Board units are those of a canvas this wide; each is `kUnit` design units.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kUnit = 1.5f;

/// Seconds from the start of a scene to the gift that it brings.
inline constexpr float kGiftDelay = 0.5f;

/// A screen more than this many times as tall as wide keeps its controls further from its edges.
inline constexpr float kVeryTall = 2.1f;

}  // namespace dozen::Brisolt
