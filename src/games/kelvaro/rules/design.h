// What the level files and the game that shows them agree on.
#pragma once

#include "games/kelvaro/rules/field_types.h"

namespace dozen::Kelvaro {

/// The colours that levels are drawn in.
struct EditorSettingsInstaller {
  Rgba color1 = Rgba::Hex(0x3FD4E8), color2 = Rgba::Hex(0xFF9F4A);
  Rgba color3 = Rgba::Hex(0xFF8AD0), color4 = Rgba::Hex(0x5BDB8F);
  Rgba normalTeleport1 = Rgba::Hex(0xB48CFF), pressedTeleport1 = Rgba::Hex(0xF6F0FF);
  Rgba normalTeleport2 = Rgba::Hex(0xFFD24D), pressedTeleport2 = Rgba::Hex(0xFFFBEA);
  Rgba dirChangerColor = Rgba::Hex(0xD5D8F7);
};

// In world units, of which the screen is at least 10.8 wide.
inline constexpr float kCellWidth = 2.6f;  ///< Before a level scales it.
inline constexpr float kCellGap = 0.12f;
inline constexpr float kMaxGridSide = 9.3f;

/// Each idea, as the level that introduces it.
enum class Lesson {
  Moving = 1,
  Colors = 2,
  Pushing = 3,
  Groups = 5,
  BlockedCells = 7,
  DirectionChangers = 9,
  ColorChangers = 12,
  Teleports = 15,
};

}  // namespace dozen::Kelvaro
