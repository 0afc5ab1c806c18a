// The names under which the game finds its screens and templates, and the colours of its cells.
#pragma once

#include "games/sudoku/rules/board_size.h"
#include "games/sudoku/rules/screen_table.h"
#include "style/palette.h"

namespace dozen::Sudoku {

inline constexpr const char* kHubScene = "Home";
inline constexpr const char* kScreenTable = "UIPanelType";
inline constexpr const char* kGridItemPrefab = "UIPrefab/GridItem";
inline constexpr const char* kLevelPagePrefab = "UIPrefab/LevelPageItem";
inline constexpr const char* kLevelItemPrefab = "UIPrefab/LevelItem";

struct SizeContent {
  /// Ends the names of the objects that belong to the size, as in "NumberBox_Six".
  const char* word;
  const char* palacePrefab;
  UIPanelType list, board;
  /// How long a page of its level list takes to slide in.
  float pageSeconds;
  Color accent;
};

inline constexpr std::array<SizeContent, 3> kSizeContents{{
    {"Four", "UIPrefab/Palace_Four", UIPanelType::Sudoku_Four_LevelSelection, UIPanelType::Sudoku_Four_Game,
     0.2f, style::kGreen},
    {"Six", "UIPrefab/Palace_Six", UIPanelType::Sudoku_Six_LevelSelection, UIPanelType::Sudoku_Six_Game, 0.5f,
     style::kCyan},
    {"Nine", "UIPrefab/Palace_Nine", UIPanelType::Sudoku_Nine_LevelSelection, UIPanelType::Sudoku_Nine_Game,
     0.5f, style::kPurple},
}};

constexpr const SizeContent& ContentOf(GameType type) { return ForSize(kSizeContents, type); }

inline constexpr Color kGivenInk = kWhite;
inline constexpr Color kPlayerInk = Color::Hex(0x7CC4FF);
inline constexpr Color kHintInk = Color::Hex(0xFF8791);
/// A given stands on a raised tile, so that colour alone does not tell it from the player's digits.
inline constexpr Color kGivenFace = style::kRaised;
inline constexpr Color kOpenFace = Color::Hex(0x222656);

}  // namespace dozen::Sudoku
