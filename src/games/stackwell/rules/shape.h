// The pieces. A block is one unit across; cell (0, 0) is the well's lower left one.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace dozen::Stackwell {

enum class ShapeType { J, O, S, T, I, Z, L };

inline constexpr std::string_view kShapeNames = "JOSTIZL";
inline constexpr int kShapeCount = kShapeNames.size();
inline constexpr int kSpriteCount = 6;

struct Block {
  glm::ivec2 cell{0, 0};
  /// Given by the well, so that a block can be followed as it moves.
  int id = 0;
};

/// A falling piece, or what is left of one that has landed.
struct StackwellShape {
  ShapeType type = ShapeType::O;
  int sprite = 0;
  /// The middle of a cell, or a corner between cells.
  glm::vec2 rotationPivot{0, 0};
  /// Anticlockwise, from 0 to 3.
  int quarterTurns = 0;
  std::vector<Block> blocks;

  /// As it enters, with its lowest blocks in the well's top row.
  static StackwellShape Entering(ShapeType type, int sprite);

  StackwellShape Moved(glm::ivec2 by) const;
  /// A quarter turn about its pivot: anticlockwise on the screen when `positive`.
  StackwellShape Turned(bool positive) const;
};

}  // namespace dozen::Stackwell
