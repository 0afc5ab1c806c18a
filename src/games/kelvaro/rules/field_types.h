// The words that a field is described in. The enumerations' values are those of the level files.
#pragma once

#include <cstdint>
#include <string>

namespace dozen::Kelvaro {

enum class Direction { Right, Left, Up, Down };
enum class FieldObjectTypes { DirectionChanger, Star, Teleport, ColorChanger, Cell, PushedSquare };
enum class CellType { Empty, Blocked };

Direction Opposite(Direction direction);

/// The enumerator's name, or the number of a value that has none.
std::string NameOf(FieldObjectTypes type);

namespace FieldObjHelper {

/// The degrees by which a picture that points up is turned; 0 for a value that is no direction.
float GetAngle(Direction direction);

}  // namespace FieldObjHelper

/// Channels from 0 to 1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;

  /// From 0xRRGGBB, opaque.
  static constexpr Rgba Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, 1};
  }
  bool operator==(const Rgba&) const = default;
};

/// What "the same colour" means throughout the game: alpha does not count.
constexpr bool CompareRGB(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

/// Equal in all four channels, but for rounding.
bool NearlyEqual(Rgba a, Rgba b);

}  // namespace dozen::Kelvaro
