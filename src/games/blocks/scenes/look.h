// The house look in two themes, and the pieces that several of the game's windows are made of.
#pragma once

#include "games/blocks/play/theme.h"
#include "style/basics.h"

namespace dozen::blocks {

inline constexpr ThemedColor kSurface{style::kCard, Color::Hex(0xFBFCFF)};
inline constexpr ThemedColor kRecess{style::kHollow, Color::Hex(0x424894, 0.13f)};
inline constexpr ThemedColor kWords{style::kText, Color::Hex(0x23275A)};
inline constexpr ThemedColor kQuietWords{style::kQuietText, Color::Hex(0x4F5590)};
inline constexpr ThemedColor kGoldWords{style::kYellow, Color::Hex(0x8F5200)};

/// From the top of the screen to the middle of the header's buttons, and from its side, in the game's units.
inline constexpr float kCornerInset = style::kHeaderHeight / 2 * kDesignUnit;

/// Has `graphic` follow the theme.
template <class T>
T& Themed(T& graphic, ThemedColor colors) {
  graphic.node().template Add<ThemeHandler>(graphic, colors);
  return graphic;
}

/// Dresses `node`, which is in design units, as the wallet's balance.
Text& AddCoins(Node& node);

/// Makes `root` a window that slides in over a dimmed screen. Returns its card, which is in design units.
Node& DressWindow(Node& root, float height, std::string title);

/// A new child of `card` for a button in its bottom row.
Node& AtFoot(Node& card, std::string name, float x, float width);

/// A little board drawn from text, whose cells are `cellSize` wide: "/" between rows, "." for an empty cell,
/// " " for none, a colour's initial (N for brown) for a filled one and a digit for a bomb.
Node& Sketch(Node& node, std::string_view rows, float cellSize, const Tiling& tiling = kSquareTiling);

std::string TitleOf(GameMode mode);

}  // namespace dozen::blocks
