// The names, sizes and colours that the game's components and its builders share.
#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "games/blocks/rules/shapes.h"
#include "style/palette.h"

namespace dozen::blocks {

inline constexpr const char* kScene = "MainScene";
inline constexpr const char* kHubScene = "Home";

/// The windows' names. But for the two pause menus, each has a template of that name in `kFolder`.
namespace Window {
inline constexpr std::string_view kFolder = "UIScreens/";
inline constexpr std::string_view kGamePlay = "GamePlay", kHexGamePlay = "GamePlay_hex",
                                  kGuidedGame = "GamePlay_help";
inline constexpr std::string_view kGameOver = "GameOver", kModeMenu = "MainScreen", kStore = "Store";
inline constexpr std::string_view kQuit = "Quit-Confirm-Game", kAbandon = "Quit-Confirm-Play";
inline constexpr std::string_view kWelcome = "Classic_HelpIntro", kBeforeGuide = "Classic_HelpIntro_2",
                                  kAfterGuide = "Classic_HelpIntro_3";
inline constexpr std::string_view kTimerIntro = "timerModeIntroScreen", kPlusIntro = "PlusModeIntroScreen",
                                  kBombIntro = "BombModeIntroScreen";
inline constexpr std::string_view kRating = "ReviewDailogue", kMessage = "CommonDialog";
inline constexpr std::string_view kMainSettings = "Settings-Screen-Main",
                                  kPlaySettings = "Settings-Screen-GamePlay";
}  // namespace Window

inline constexpr const char* kBombLabelPrefab = "Prefabs/txt-Bomb";
inline constexpr const char* kBombSprite = "Pictures/bomb";

/// The screen is at least this large in the game's own units.
inline constexpr Vec2 kCanvasSize{600, 600 * style::kDesignSize.y / style::kDesignSize.x};
/// The scale at which a node on the game's canvas can be dressed in design units.
inline constexpr float kDesignUnit = kCanvasSize.x / style::kDesignSize.x;

// The screen's height over its width, above which the layout changes.
inline constexpr float kTall = 1.8f, kVeryTall = 2.1f;
inline constexpr float kTallHexagonScale = 0.8f;

/// How cells of one kind look, and lie beside one another.
struct Tiling {
  const char* blockImage;
  const char* emptyImage;
  Vec2 size;
  Vec2 columnStep, rowStep;

  Vec2 Offset(float rows, float columns) const { return rowStep * rows + columnStep * columns; }
};

inline constexpr Tiling kSquareTiling{
    "Pictures/square", "Pictures/square_hollow", {52, 52}, {52, 0}, {0, -52}};
inline constexpr Tiling kHexagonTiling{
    "Pictures/hexagon", "Pictures/hexagon_hollow", {57, 66}, {57, 0}, {-28.5f, -49.4f}};

constexpr const Tiling& TilingOf(GameMode mode) {
  return mode == GameMode::hexa ? kHexagonTiling : kSquareTiling;
}

/// A colour under each theme.
struct ThemedColor {
  Color dark, light;
};

/// Saved games tell an empty cell by these colours, so they must not change.
inline constexpr ThemedColor kEmptyCell{Color::Hex(0x212455), {0.77f, 0.82f, 0.87f, 1}};

/// In the order of `BlockColorName`.
inline constexpr ThemedColor GameBlockColors[] = {
    {style::kRed, Color::Hex(0xFF5468)},          {style::kGreen, Color::Hex(0x2FC777)},
    {style::kBlue, Color::Hex(0x3F88FF)},         {style::kPurple, Color::Hex(0x9D6BFF)},
    {style::kYellow, Color::Hex(0xFFBE1F)},       {style::kOrange, Color::Hex(0xFF8A2B)},
    {Color::Hex(0xDDA27A), Color::Hex(0xBC7C52)},
};

constexpr ThemedColor ColorOf(BlockColorName name) { return GameBlockColors[static_cast<int>(name)]; }

}  // namespace dozen::blocks
