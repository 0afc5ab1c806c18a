// The names and numbers under which the game finds its scenes, templates and sounds.
#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "engine/statics.h"
#include "games/oneline/rules/level_data.h"
#include "style/palette.h"

namespace dozen::OneLine {

// Positions in the scene list.
inline constexpr int kSelectionScene = 22, kGameScene = 23;

inline constexpr const char* kWayTemplate = "Prefabs/Way";
inline constexpr const char* kArrowTemplate = "Prefabs/Arrow";
inline constexpr const char* kPulseTemplate = "Prefabs/Pulse";
inline constexpr const char* kStepLabelTemplate = "Prefabs/StepLabel";

/// The colour of each world's badge.
inline constexpr std::array<Color, LevelData::kWorldCount> kWorldAccents = {
    style::kGreen, style::kCyan, style::kPurple, style::kPink, style::kOrange, style::kYellow};

/// The world's name in the display language. Worlds count from 1.
std::string WorldName(int world);

enum class DialogType { QuitGame, Pause, Settings, YesNo, Ok, Shop, Win, RateGame };
enum class Sounds { Win, Line };
enum class MusicType { None, MainMusic1, MainMusic2, MainMusic3 };

/// The drawing orders of a figure's parts, back to front.
namespace Layer {
enum : int { kOpenWay = Order::kWorld, kDrawnWay, kRubberBand, kArrow, kPulse, kPoint, kLabel, kEffect };
}

/// The world and level that are chosen; it lasts from scene to scene.
inline LevelData& Chosen() { return Static<LevelData>(); }

}  // namespace dozen::OneLine
