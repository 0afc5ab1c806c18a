/*
 * Builds pieces from fixed templates and gives moved or turned copies of them. The original is
 * left as it was, so a caller can test a copy against the well before it keeps it.
 */
#include "games/stackwell/rules/shape.h"

#include <glm/common.hpp>

namespace dozen::Stackwell {
namespace {

// Row 19 is the top one. The template cells reach from -1 to 2 across, so a new piece lies within
// columns 3 to 6.
constexpr glm::ivec2 kEntry{4, 19};

/// From `kEntry`.
struct Template {
  glm::ivec2 cells[4];
  glm::vec2 pivot;
};

constexpr Template kTemplates[kShapeCount] = {
    {{{-1, 0}, {0, 0}, {1, 0}, {-1, 1}}, {0, 0}},        // J
    {{{0, 1}, {1, 1}, {0, 0}, {1, 0}}, {0.5f, 0.5f}},    // O
    {{{-1, 0}, {0, 0}, {1, 1}, {0, 1}}, {0, 0}},         // S
    {{{-1, 0}, {0, 0}, {1, 0}, {0, 1}}, {0, 0}},         // T
    {{{-1, 0}, {0, 0}, {1, 0}, {2, 0}}, {0.5f, -0.5f}},  // I
    {{{-1, 1}, {0, 1}, {1, 0}, {0, 0}}, {0, 0}},         // Z
    {{{-1, 0}, {0, 0}, {1, 0}, {1, 1}}, {0, 0}},         // L
};

}  // namespace

StackwellShape StackwellShape::Entering(ShapeType type, int sprite) {
  const Template& form = kTemplates[static_cast<int>(type)];
  StackwellShape shape{type, sprite, form.pivot};
  for (const glm::ivec2 cell : form.cells) shape.blocks.push_back({cell});
  return shape.Moved(kEntry);
}

StackwellShape StackwellShape::Moved(glm::ivec2 by) const {
  StackwellShape moved = *this;
  moved.rotationPivot += glm::vec2(by);
  for (Block& block : moved.blocks) block.cell += by;
  return moved;
}

StackwellShape StackwellShape::Turned(bool positive) const {
  StackwellShape turned = *this;
  // Three quarter turns forward equal one back, and keep the remainder from going negative.
  turned.quarterTurns = (quarterTurns + (positive ? 1 : 3)) % 4;
  for (Block& block : turned.blocks) {
    const glm::vec2 arm = glm::vec2(block.cell) - rotationPivot;
    // An arm (x, y) turns anticlockwise to (-y, x). The I's cell (-1, 0) about (0.5, -0.5) has the
    // arm (-1.5, 0.5), which becomes (-0.5, -1.5) and gives (0, -2).
    block.cell = glm::round(rotationPivot + glm::vec2(-arm.y, arm.x) * (positive ? 1.f : -1.f));
  }
  return turned;
}

}  // namespace dozen::Stackwell
