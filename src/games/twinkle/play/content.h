// The names under which the game finds its scene, templates and pictures.
#pragma once

#include <string>

#include "games/twinkle/rules/board.h"

namespace dozen::twinkle {

inline constexpr const char* kScene = "Twinkle";

/// "UI Root" stands in the world, scaled so that its children can use design units.
inline constexpr const char* kUiRoot = "UI Root";
inline constexpr float kUiUnits = 100;

/// The burst templates, by colour less one.
inline constexpr const char* FXList[kColorCount] = {"StarBlue", "StarGreen", "StarPurple", "StarRed",
                                                    "StarYellow"};

inline std::string Prefab(const std::string& name) { return "Prefabs/Twinkle/" + name; }
inline std::string StarSprite(int color) { return "TwinklePng/star" + std::to_string(color); }

}  // namespace dozen::twinkle
