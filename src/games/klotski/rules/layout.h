// A square board and the bars on it. Cell (0, 0) is the lower left corner; y counts upwards.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::Klotski {

/// The sides that a board may have, in cells.
inline constexpr int kMinMatrix = 4;
inline constexpr int kMaxMatrix = 6;

inline constexpr std::string_view kRedKey = "0";

struct BarInfo {
  std::string key;        ///< Unique on its board.
  glm::ivec2 pos{0, 0};   ///< The lower left cell.
  glm::ivec2 size{1, 1};  ///< Width and height in cells.

  bool IsRed() const { return key == kRedKey; }
  /// A bar of one cell is vertical.
  bool IsHorizontal() const { return size.y < size.x; }
  /// The component of a vector that the bar slides along: 0 for x, 1 for y.
  int Axis() const { return IsHorizontal() ? 0 : 1; }

  bool operator==(const BarInfo&) const = default;
};

struct Layout {
  int matrix = kMaxMatrix;  ///< The board's side in cells.
  std::vector<BarInfo> bars;

  bool operator==(const Layout&) const = default;
};

/// The row of the red bar, with the gate at its right end.
constexpr int ExitRow(int matrix) { return matrix / 2; }

/// Whether `bar` would lie wholly on the board, clear of all the bars of `layout`.
bool HasRoomFor(const Layout& layout, const BarInfo& bar);

}  // namespace dozen::Klotski
