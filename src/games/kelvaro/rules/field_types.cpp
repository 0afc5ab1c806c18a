/*
 * Pure lookups on the enumerations and a tolerant colour comparison; level files are read by
 * casting raw numbers, so each switch also answers for a value without an enumerator.
 */
#include "games/kelvaro/rules/field_types.h"

namespace dozen::Kelvaro {

Direction Opposite(Direction direction) {
  switch (direction) {
    case Direction::Right: return Direction::Left;
    case Direction::Left: return Direction::Right;
    case Direction::Up: return Direction::Down;
    case Direction::Down: return Direction::Up;
  }
  return direction;
}

std::string NameOf(FieldObjectTypes type) {
  switch (type) {
    case FieldObjectTypes::DirectionChanger: return "DirectionChanger";
    case FieldObjectTypes::Star: return "Star";
    case FieldObjectTypes::Teleport: return "Teleport";
    case FieldObjectTypes::ColorChanger: return "ColorChanger";
    case FieldObjectTypes::Cell: return "Cell";
    case FieldObjectTypes::PushedSquare: return "PushedSquare";
  }
  return std::to_string(static_cast<int>(type));
}

// Angles grow counter-clockwise from up: Left is a quarter turn, Right three quarters. Up shares
// the default with unknown values.
float FieldObjHelper::GetAngle(Direction direction) {
  switch (direction) {
    case Direction::Left: return 90;
    case Direction::Down: return 180;
    case Direction::Right: return 270;
    default: return 0;
  }
}

bool NearlyEqual(Rgba a, Rgba b) {
  // One step of an 8-bit channel is about 0.0039, which squares to 1.5e-5, so neighbouring hex
  // colours still count as different.
  constexpr float kSquaredTolerance = 1e-10f;
  float sum = 0;
  for (const float difference : {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}) sum += difference * difference;
  return sum < kSquaredTolerance;
}

}  // namespace dozen::Kelvaro
