// The names under which the game finds its scenes and sounds.
#pragma once

#include "services/sound.h"

namespace dozen::Plumber {

inline constexpr const char* kHomeScene = "Flumex_HomeScene";
inline constexpr const char* kGameScene = "Flumex_GameScene";

enum class DialogType { QuitGame, Pause, Settings, YesNo, Ok, Shop, Win, RateGame };
enum class Track { None, MainMusic };

inline void PlayBackButton() { Sound::Play("Sounds/back"); }

/// The board and a few fixed coordinates are for a canvas of this size; each of its units is `kUnit` design
/// units.
inline constexpr Vec2 kCanvasSize{720, 1280};
inline constexpr float kUnit = 1.5f;

namespace GameConfig {
inline constexpr int numCoinForSkipGame = 500;
}

}  // namespace dozen::Plumber
