// The level file:
//
//   {"levelNumber": 1, "cellsSize": {"x": 1, "y": 3}, "scaleCoeff": 1, "levelSqs": [
//     {"block": 5, "color": {"r": 1, "g": 0, "b": 0, "a": 1}, "direction": 0}, {"block": 4, "cellType": 0},
//     ...]}
//
// "x" counts rows and "y" columns. A member that is absent is 0.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/kelvaro/rules/field_types.h"

namespace dozen::Kelvaro {

/// What one cell holds at the start.
struct SquareBlocks {
  FieldObjectTypes block = FieldObjectTypes::Cell;
  Rgba color;
  Direction direction = Direction::Right;
  CellType cellType = CellType::Empty;  ///< Of a plain cell only.

  bool operator==(const SquareBlocks&) const = default;
};

struct LevelData {
  int levelNumber = 0;
  int rows = 0, columns = 0;
  float scaleCoeff = 0;
  std::vector<SquareBlocks> levelSqs;  ///< In reading order.

  bool operator==(const LevelData&) const = default;
};

struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `MalformedLevel` unless the text is a JSON object whose members have the right types.
LevelData ParseLevel(std::string_view json);
std::string WriteLevel(const LevelData& level);

/// Why the level cannot be laid out, in words fit for the log; empty when it can.
std::string FaultOf(const LevelData& level);

/// The design check: a complaint about squares that lack stars, and one about teleports that lack partners.
std::vector<std::string> CheckLevel(const LevelData& level);

}  // namespace dozen::Kelvaro
