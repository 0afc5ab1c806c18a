// Cells, and what lies on them. Cell (0, 0) is the lower left corner; y counts upwards.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace dozen::Wendary {

using Cell = glm::ivec2;

/// Only a `Normal` tile slides. `None` is an empty cell.
enum class TileType { Start, Goal, Fixed, Normal, None };

/// A side of a tile.
enum class Path { Up, Down, Left, Right };
inline constexpr Path kSides[] = {Path::Up, Path::Down, Path::Left, Path::Right};

struct TileP {
  TileType type = TileType::None;
  /// The sides that the track opens to. The start tile's first is the way out.
  std::vector<Path> paths;
  bool hasStar = false;

  bool operator==(const TileP&) const = default;
};

/// The step to the neighbour on that side.
constexpr Cell GetPathVector(Path path) {
  switch (path) {
    case Path::Up: return {0, 1};
    case Path::Down: return {0, -1};
    case Path::Left: return {-1, 0};
    default: return {1, 0};
  }
}

constexpr Path Opposite(Path path) {
  switch (path) {
    case Path::Up: return Path::Down;
    case Path::Down: return Path::Up;
    case Path::Left: return Path::Right;
    default: return Path::Left;
  }
}

constexpr bool IsOnBoard(Cell cell, int size) {
  return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size;
}

}  // namespace dozen::Wendary
