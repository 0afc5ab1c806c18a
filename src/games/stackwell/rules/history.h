// A well as text. Pieces are parted by "!", and each has seven fields parted by "|":
//
//   T|4$7$0|0$0$90|Block2|4$6$0,4$7$0,4$8$0,3$7$0|0$0$0,0$0$0,0$0$0,0$0$0|1
//
// its template, position, rotation, sprite, its blocks' positions and rotations, and whether it is falling.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/stackwell/rules/grid_manager.h"

namespace dozen::Stackwell {

struct Shape {
  StackwellShape piece;
  bool IsCurrentShape = false;
};

std::string SpriteName(int sprite);

std::string PackShape(const Shape& shape);
/// None for the wrong number of fields, a bad number, or a name that is not known.
std::optional<Shape> ParseShape(std::string_view record);

std::string PackWell(const GridManager& grid);
/// Adds each piece that parses and has room, and returns how many did not.
int UnpackWell(std::string_view text, GridManager& grid);

/// The piece that comes next.
struct NextShape {
  int nextLevel = 0;  ///< Its `ShapeType`.
  int spriteIndex = 0;

  /// Such as "4&2".
  std::string Pack() const;
  static std::optional<NextShape> Parse(std::string_view text);

  bool operator==(const NextShape&) const = default;
};

}  // namespace dozen::Stackwell
