// The game's data files: the cell templates, the groups of levels, and the levels.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/pipes/rules/pipe.h"

namespace dozen::Plumber {

inline constexpr const char* kTemplatesPath = "CellTemplates";
inline constexpr const char* kGroupsPath = "LevelGroups";

enum class CellType { Blank, Start, Middle, End };

struct CellTemplate {
  CellType pipeCellType = CellType::Blank;
  /// As they lie before any turn.
  std::vector<Pipe> pipes;
  /// Rotations that differ by a multiple of this look alike.
  int correctRotateDelta = 4;
};

struct LevelCellData {
  int CellIndex = 0;  ///< Into the templates.
  int CurrentRotationValue = 0;
  int RightRotationValue = 0;
  /// What a start cell pours, or an end cell needs.
  PipeColor DefaultColor = PipeColor::None;
  /// A decoy, which hints leave alone.
  bool Redundant = false;
};

enum class ComplimentType { None, Amazing, Good, Welldone };

struct Level {
  int row = 5, column = 5;
  glm::vec2 levelContainerDelta{0, 0};  ///< In cells.
  int messagePopupIndex = -1;
  ComplimentType complimentType = ComplimentType::None;
  float maxCellSize = 140;
  /// Row by row from the top left.
  std::vector<LevelCellData> cellList;
};

struct LevelGroup {
  std::string LevelGroupName = "Easy";
  int TotalLevel = 50;
  std::string ResourcesFolderPath = "Easy\\";
  std::uint32_t bgColor = 0xFFFFFF;  ///< As 0xRRGGBB.
  int StarXPReward = 1;
  /// The cells that one hint fixes.
  int NoOfHint = 4;
  /// Resource paths of pictures.
  std::string LevelDetailBG, LevelHeaderBG;

  /// The folder's path may use either kind of slash.
  std::string LevelPath(int levelNo) const;
  std::string UpperCaseName() const;
};

/// `what()` says what is wrong with the text.
struct MalformedData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Each throws `MalformedData`.
std::vector<CellTemplate> ParseTemplates(std::string_view json);
std::vector<LevelGroup> ParseGroups(std::string_view json);
Level ParseLevel(std::string_view json, const std::vector<CellTemplate>& templates);

std::string WriteLevel(const Level& level);

}  // namespace dozen::Plumber
