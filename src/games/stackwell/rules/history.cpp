/*
 * Turns a well into text and back, along with the piece that comes next. PackWell joins the
 * records that PackShape writes; UnpackWell splits them, has ParseShape check each one and hands
 * the pieces to the grid, which decides whether they fit. A record that fails is counted and
 * passed over, so the others still load. Positions are rounded on the way in, so slightly inexact
 * numbers still give whole cells.
 */
#include "games/stackwell/rules/history.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "platform/strings.h"

namespace dozen::Stackwell {
namespace {

/// No position or angle of a real piece comes near this.
constexpr float kLargestNumber = 1000;

std::optional<glm::vec3> ParseTriple(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '$');
  if (parts.size() != 3) return {};
  glm::vec3 triple;
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<float> number = ParseNumber(parts[axis], -kLargestNumber, kLargestNumber);
    if (!number) return {};
    triple[axis] = *number;
  }
  return triple;
}

std::optional<int> ParseSprite(std::string_view name) {
  for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
    if (name == SpriteName(sprite)) return sprite;
  }
  return {};
}

/// A piece can only turn about the middle of a cell or a corner, so the nearest of those is meant.
glm::vec2 NearestPivot(glm::vec2 position) {
  // A pivot's coordinates have a whole sum and a whole difference, so rounding those two and
  // solving for x and y gives two whole or two half coordinates, never one of each. For (4.4,
  // 18.6) the sum is 23 and the difference -14.2, rounded to -14, which gives (4.5, 18.5).
  const glm::vec2 diagonal = glm::round(glm::vec2(position.x + position.y, position.x - position.y));
  return glm::vec2(diagonal.x + diagonal.y, diagonal.x - diagonal.y) / 2.f;
}

}  // namespace

std::string SpriteName(int sprite) { return fmt::format("Block{}", sprite); }

std::string PackShape(const Shape& shape) {
  const StackwellShape& piece = shape.piece;
  std::vector<std::string> positions;
  for (const Block& block : piece.blocks)
    positions.push_back(fmt::format("{}${}$0", block.cell.x, block.cell.y));
  const std::vector<std::string> upright(positions.size(), "0$0$0");
  // The flag needs {:d} to come out as 1 or 0; a plain bool is written as a word, which ParseShape
  // would not read as falling.
  return fmt::format("{}|{}${}$0|0$0${}|{}|{}|{}|{:d}", kShapeNames[static_cast<int>(piece.type)],
                     piece.rotationPivot.x, piece.rotationPivot.y, 90 * piece.quarterTurns,
                     SpriteName(piece.sprite), fmt::join(positions, ","), fmt::join(upright, ","),
                     shape.IsCurrentShape);
}

std::optional<Shape> ParseShape(std::string_view record) {
  const std::vector<std::string_view> fields = Split(record, '|');
  if (fields.size() != 7) return {};
  // The length is checked first because find would also accept an empty name, at 0, or a run such
  // as "ST".
  const std::size_t type = fields[0].size() == 1 ? kShapeNames.find(fields[0]) : kShapeNames.npos;
  const std::optional<glm::vec3> position = ParseTriple(fields[1]), rotation = ParseTriple(fields[2]);
  const std::optional<int> sprite = ParseSprite(fields[3]);
  const std::vector<std::string_view> places = Split(fields[4], ','), turns = Split(fields[5], ',');
  if (type == kShapeNames.npos || !position || !rotation || !sprite || places.size() != turns.size())
    return {};

  // The mask brings negative angles and full turns into 0 to 3: -90 gives -1, then 3, and 360
  // gives 4, then 0.
  const int quarterTurns = static_cast<int>(std::lround(rotation->z / 90)) & 3;
  Shape shape{{static_cast<ShapeType>(type), *sprite, NearestPivot(*position), quarterTurns},
              fields[6] == "1"};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const std::optional<glm::vec3> place = ParseTriple(places[i]);
    // A block's rotation has to parse, but its value is dropped.
    if (!place || !ParseTriple(turns[i])) return {};
    shape.piece.blocks.push_back({glm::roundEven(glm::vec2(*place))});
  }
  return shape;
}

std::string PackWell(const GridManager& grid) {
  std::vector<std::string> records;
  for (const StackwellShape& piece : grid.Landed()) records.push_back(PackShape({piece, false}));
  if (grid.currentShape()) records.push_back(PackShape({*grid.currentShape(), true}));
  return fmt::format("{}", fmt::join(records, "!"));
}

int UnpackWell(std::string_view text, GridManager& grid) {
  int skipped = 0;
  // The grid holds one falling piece, so of several records marked as falling the first that fits
  // is kept and the rest are skipped. Pieces already in the grid stay there and take up room.
  std::vector<StackwellShape> falling;
  for (const std::string_view record : Split(text, '!')) {
    const std::optional<Shape> shape = ParseShape(record);
    if (shape && shape->IsCurrentShape) {
      falling.push_back(shape->piece);
    } else if (!shape || !grid.AddLanded(shape->piece)) {
      ++skipped;
    }
  }
  // Last, so that it is tested against all the others.
  for (const StackwellShape& piece : falling) skipped += grid.currentShape() || !grid.Enter(piece) ? 1 : 0;
  return skipped;
}

std::string NextShape::Pack() const { return fmt::format("{}&{}", nextLevel, spriteIndex); }

std::optional<NextShape> NextShape::Parse(std::string_view text) {
  std::vector<std::string_view> parts = Split(text, '&');
  // Empty parts are dropped, so "&4&2" reads like "4&2"; parts after the second are ignored.
  std::erase(parts, "");
  if (parts.size() < 2) return {};
  const int type = ParseNumber<int>(parts[0]).value_or(-1), sprite = ParseNumber<int>(parts[1]).value_or(-1);
  if (type < 0 || type >= kShapeCount || sprite < 0 || sprite >= kSpriteCount) return {};
  return NextShape{type, sprite};
}

}  // namespace dozen::Stackwell
