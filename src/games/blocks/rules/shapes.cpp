/*
 * Expands small drawings into the shapes of both boards, as offsets from an anchor cell, and
 * answers questions about the result. The order of the tables matters, since PoolOf cuts the
 * square list at a fixed count and tells shapes apart by index. The names matter as well: saved
 * games hold them, and ShapeNamed finds nothing for a name that has changed.
 */
#include "games/blocks/rules/shapes.h"

#include <algorithm>

namespace dozen::blocks {
namespace {

using enum BlockColorName;
using Cells = std::vector<BlockShapeDetails>;

/// A shape and, when `turns` is above 1, its rotations, which are numbered from 1.
struct Family {
  std::string_view name;
  std::string_view rows;  ///< "#" for a cell, "/" between rows.
  // Counts just the turns that look different: a Step is itself again after two quarter turns, so
  // it has 2.
  int turns;
  BlockColorName color;
  // Each rotation carries the full weight, so Corner, with 4 turns of weight 4, fills 16 places in
  // the pool.
  int weight;
};

// The guided game deals the first five: the first three for its row, the last three for its column.
constexpr Family kSquareFamilies[] = {
    {"Dot", "#", 1, PURPLE, 5},
    {"Across5", "#####", 1, RED, 3},
    {"Down2", "#/#", 1, YELLOW, 6},
    {"Down5", "#/#/#/#/#", 1, RED, 3},
    {"Down3", "#/#/#", 1, ORANGE, 6},
    {"Across2", "##", 1, YELLOW, 6},
    {"Across3", "###", 1, ORANGE, 6},
    {"Across4", "####", 1, BLUE, 4},
    {"Down4", "#/#/#/#", 1, BLUE, 4},
    {"Square", "##/##", 1, GREEN, 9},
    {"BigSquare", "###/###/###", 1, BROWN, 3},
    {"Corner", "##/#.", 4, PURPLE, 4},
    {"BigCorner", "###/#../#..", 4, BLUE, 2},
    // Plus mode adds these.
    {"Tee", "###/.#.", 4, PURPLE, 3},
    {"Step", ".##/##.", 2, GREEN, 3},
    {"BackStep", "##./.##", 2, RED, 3},
    {"Hook", "###/#..", 4, ORANGE, 2},
    {"BackHook", "###/..#", 4, BLUE, 2},
    {"Cup", "#.#/###", 4, BROWN, 1},
    {"Slab", "###/###", 2, GREEN, 2},
    {"Cross", ".#./###/.#.", 1, YELLOW, 3},
};

// Each row of the hexagon board lies half a cell to the left of the one above it.
constexpr Family kHexagonFamilies[] = {
    {"HexDot", "#", 1, YELLOW, 9},           {"HexPair", "##", 3, BROWN, 2},
    {"HexTriangle", "#./##", 2, YELLOW, 3},  {"HexBar", "####", 3, RED, 5},
    {"HexDiamond", "##/##", 3, GREEN, 5},    {"HexKey", "###/.#.", 6, BLUE, 2},
    {"HexBackKey", "###/..#", 6, ORANGE, 2}, {"HexArch", "##./#.#", 6, PURPLE, 1},
};

// "##/#." gives the cells (0,0), (0,1) and (1,0). A mark other than "#" and "/" just moves on by
// one column.
Cells CellsOf(std::string_view rows) {
  Cells cells;
  BlockShapeDetails at;
  for (const char mark : rows) {
    if (mark == '#') cells.push_back(at);
    at = mark == '/' ? BlockShapeDetails{at.rowID + 1, 0} : BlockShapeDetails{at.rowID, at.columnId + 1};
  }
  return cells;
}

// Moves the offsets so that the cell with the least sum of squared distances to the others becomes
// (0,0). Grid::PlacesFor tries only the board's own cells as anchors, and misses no place because
// the anchor is itself a cell of the shape.
Cells AroundAnchor(Cells cells) {
  const auto remoteness = [&cells](BlockShapeDetails from) {
    int sum = 0;
    for (const auto [row, column] : cells) {
      sum += (row - from.rowID) * (row - from.rowID) + (column - from.columnId) * (column - from.columnId);
    }
    return sum;
  };
  // The first cell wins a tie: in "####" the sums are 14, 6, 6 and 14, so the second cell is the
  // anchor and the columns become -1 to 2. The anchor is a copy, so the loop below can't alter it
  // midway.
  const BlockShapeDetails anchor = std::ranges::min(cells, {}, remoteness);
  for (BlockShapeDetails& cell : cells) cell = {cell.rowID - anchor.rowID, cell.columnId - anchor.columnId};
  return cells;
}

// Both clockwise.
BlockShapeDetails QuarterTurn(BlockShapeDetails cell) { return {cell.columnId, -cell.rowID}; }
// Six turns lead back to the start: (0,1), (1,1), (1,0), (0,-1), (-1,-1), (-1,0) and (0,1) again.
BlockShapeDetails SixthTurn(BlockShapeDetails cell) { return {cell.columnId, cell.columnId - cell.rowID}; }

std::vector<BlockShape> Expand(std::span<const Family> families,
                               BlockShapeDetails (*turn)(BlockShapeDetails)) {
  std::vector<BlockShape> shapes;
  for (const Family& family : families) {
    Cells cells = AroundAnchor(CellsOf(family.rows));
    for (int number = 1; number <= family.turns; ++number) {
      const std::string name = std::string(family.name) + (family.turns > 1 ? std::to_string(number) : "");
      shapes.push_back({name, cells, family.color, family.weight});
      // Turned after it is stored, so number 1 is the shape as drawn. Both turns leave (0,0) in
      // place, so the anchor holds, but the turned cells may no longer be in reading order.
      std::ranges::transform(cells, cells.begin(), turn);
    }
  }
  return shapes;
}

}  // namespace

std::span<const BlockShape> ShapesOf(GameMode mode) {
  // Built on the first call and then kept, so the spans and the pointers into them stay valid
  // between calls.
  static const std::vector<BlockShape> kSquare = Expand(kSquareFamilies, QuarterTurn);
  static const std::vector<BlockShape> kHexagon = Expand(kHexagonFamilies, SixthTurn);
  return mode == GameMode::hexa ? kHexagon : kSquare;
}

std::vector<int> PoolOf(std::span<const BlockShape> shapes, GameMode mode) {
  const bool takesAll = mode == GameMode::hexa || mode == GameMode::plus;
  std::vector<int> pool;
  // The classic count takes in the families up to BigCorner: 11 shapes without rotations, and 4
  // each of Corner and BigCorner, make 19. A family added before Tee must raise the count.
  for (int index = 0; index < std::ssize(shapes) && (takesAll || index < kClassicShapeCount); ++index) {
    pool.insert(pool.end(), shapes[index].blockProbability, index);
  }
  return pool;
}

const BlockShape* ShapeNamed(std::span<const BlockShape> shapes, std::string name) {
  constexpr std::string_view kCopyMark = "(Clone)";
  // Removes the mark as often as it occurs, so "Dot(Clone)(Clone)" is found as "Dot". The name is
  // taken by value because it is cut here.
  for (std::size_t at; (at = name.find(kCopyMark)) != std::string::npos;) name.erase(at, kCopyMark.size());
  const auto found = std::ranges::find(shapes, name, &BlockShape::name);
  return found == shapes.end() ? nullptr : &*found;
}

}  // namespace dozen::blocks
