// The outline of a region or an icon, and the normal form in which outlines of any length compare equal.
#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace dozen::shikaku {

/// A column and a row. Row 0 is the lowest.
using Cell = glm::ivec2;

/// Left, right, up and down.
inline constexpr Cell kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

/// Rows of equal length from row 0 up, holding 1 where a cell is filled and 0 where it is not.
using Pattern = std::vector<std::vector<int>>;

/// From rows of digits between slashes, such as "10/11".
Pattern ParsePattern(std::string_view rows);
/// The box around `cells`, of which there is at least one.
Pattern PatternOf(const std::vector<Cell>& cells);
/// The lower left corner of that box.
Cell CornerOf(const std::vector<Cell>& cells);

bool IsInside(const Pattern& pattern, Cell cell);
/// False outside the pattern.
bool IsFilled(const Pattern& pattern, Cell cell);

enum class ZeroRows { Keep, Drop };

/// Collapses each run of equal thin rows, those with no two filled cells side by side, into one row. A bar
/// keeps two cells, and every full rectangle of at least 2 by 2 becomes the one of 3 by 3.
Pattern simplifyList(const Pattern& rows, ZeroRows zeroRows);
/// A quarter turn; the two directions undo each other.
Pattern rotateList(const Pattern& rows, bool clockwise);
/// Simplifies the rows and then the columns.
Pattern NormalForm(const Pattern& pattern, ZeroRows zeroRows);

inline constexpr int kNotConnected = -1;

/// How many cells a region's pattern fills, or `kNotConnected` when they are not all of one piece.
int checkContinuous(const Pattern& pattern);

}  // namespace dozen::shikaku
