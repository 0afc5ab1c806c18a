/*
 * Reduces outlines to small grids that compare with ==, whatever the length of their arms.
 * PatternOf cuts the cells' box out of the board; NormalForm then shortens runs of rows and, after
 * a quarter turn, runs of columns. checkContinuous separately finds by flood fill whether the
 * cells hang together. Row 0 is the lowest, which fixes what clockwise means in rotateList.
 */
#include "games/shikaku/rules/pattern.h"

#include <algorithm>
#include <glm/common.hpp>

namespace dozen::shikaku {
namespace {

using Row = Pattern::value_type;

bool IsThin(const Row& row) {
  return std::ranges::adjacent_find(row, [](int left, int right) { return left && right; }) == row.end();
}

bool HoldsOnly(const Row& row, int value) { return std::ranges::count(row, value) == std::ssize(row); }

/// Empties the piece that `cell` belongs to, and returns its size.
int TakePiece(Pattern& pattern, Cell cell) {
  if (!IsFilled(pattern, cell)) return 0;
  // Emptied before its neighbours are tried, or two filled cells would call each other without
  // end.
  pattern[cell.y][cell.x] = 0;
  int size = 1;
  for (const Cell step : kSteps) size += TakePiece(pattern, cell + step);
  return size;
}

}  // namespace

Pattern ParsePattern(std::string_view rows) {
  Pattern pattern(1);
  for (const char digit : rows) {
    if (digit == '/') {
      pattern.emplace_back();
    } else {
      pattern.back().push_back(digit - '0');
    }
  }
  return pattern;
}

Cell CornerOf(const std::vector<Cell>& cells) {
  Cell corner = cells.front();
  // Each axis is taken by itself, so the corner need not be one of the cells: (1,0) and (0,1) give
  // (0,0).
  for (const Cell cell : cells) corner = glm::min(corner, cell);
  return corner;
}

// Cells (2,3), (3,3) and (3,4) have the corner (2,3) and a box of 2 by 2, which gives "11/01".
Pattern PatternOf(const std::vector<Cell>& cells) {
  const Cell corner = CornerOf(cells);
  Cell size{};
  for (const Cell cell : cells) size = glm::max(size, cell - corner + 1);
  Pattern pattern(size.y, Row(size.x));
  for (const Cell cell : cells) pattern[cell.y - corner.y][cell.x - corner.x] = 1;
  return pattern;
}

bool IsInside(const Pattern& pattern, Cell cell) {
  return cell.y >= 0 && cell.y < std::ssize(pattern) && cell.x >= 0 && cell.x < std::ssize(pattern[cell.y]);
}

bool IsFilled(const Pattern& pattern, Cell cell) {
  return IsInside(pattern, cell) && pattern[cell.y][cell.x];
}

Pattern simplifyList(const Pattern& rows, ZeroRows zeroRows) {
  Pattern result;
  bool endsInRun = false;
  bool allOnes = true;
  for (const Row& row : rows) {
    // Compares with the last row kept, so under Drop a run goes on across an empty row.
    endsInRun = !result.empty() && row == result.back() && IsThin(row);
    if (endsInRun) continue;
    allOnes = allOnes && HoldsOnly(row, 1);
    if (zeroRows == ZeroRows::Keep || !HoldsOnly(row, 0)) result.push_back(row);
  }
  // A bar such as "1/1/1" has shrunk to "1" here; the second row tells it from a single cell.
  if (endsInRun && result.size() == 1) result.push_back(rows.back());
  if (allOnes && result.size() >= 2 && result.front().size() >= 2) return Pattern(3, Row(3, 1));
  return result;
}

Pattern rotateList(const Pattern& rows, bool clockwise) {
  const std::size_t height = rows.size(), width = rows.empty() ? 0 : rows.front().size();
  Pattern turned(width, Row(height));
  for (std::size_t k = 0; k < width; ++k) {
    for (std::size_t i = 0; i < height; ++i) {
      turned[k][i] = clockwise ? rows[i][width - 1 - k] : rows[height - 1 - i][k];
    }
  }
  return turned;
}

Pattern NormalForm(const Pattern& pattern, ZeroRows zeroRows) {
  // "100/100/111" first becomes "100/111"; then its columns shrink too, which leaves "10/11".
  return rotateList(simplifyList(rotateList(simplifyList(pattern, zeroRows), true), zeroRows), false);
}

int checkContinuous(const Pattern& pattern) {
  // The box of a region has a filled cell in column 0, so a start is found there.
  const auto first = std::ranges::find_if(pattern, [](const Row& row) { return row.front() == 1; });
  if (first == pattern.end()) return kNotConnected;
  Pattern rest = pattern;
  const int size = TakePiece(rest, {0, first - pattern.begin()});
  return std::ranges::all_of(rest, [](const Row& row) { return HoldsOnly(row, 0); }) ? size : kNotConnected;
}

}  // namespace dozen::shikaku
