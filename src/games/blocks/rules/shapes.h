// The shapes that the tray offers, and how often each comes.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "games/blocks/rules/mode.h"

namespace dozen::blocks {

enum class BlockColorName { RED, GREEN, BLUE, PURPLE, YELLOW, ORANGE, BROWN };

/// One cell of a shape, counted from the shape's anchor cell.
struct BlockShapeDetails {
  int rowID = 0;
  int columnId = 0;

  bool operator==(const BlockShapeDetails&) const = default;
  /// In reading order.
  auto operator<=>(const BlockShapeDetails& other) const {
    return std::pair(rowID, columnId) <=> std::pair(other.rowID, other.columnId);
  }
};

struct BlockShape {
  /// Saved games hold it.
  std::string name;
  /// The anchor, which is the cell nearest the middle, is among them.
  std::vector<BlockShapeDetails> objectBlocksids;
  BlockColorName thisBlockColorName = BlockColorName::RED;
  /// Its weight in the pool.
  int blockProbability = 1;
};

/// The square board's first so many shapes are all that come outside plus mode.
inline constexpr int kClassicShapeCount = 19;

/// Every shape of the mode's board. The first is the single cell.
std::span<const BlockShape> ShapesOf(GameMode mode);

/// The index of each shape that comes in `mode`, as many times as it weighs.
std::vector<int> PoolOf(std::span<const BlockShape> shapes, GameMode mode);

/// The shape that a copy in the tray, such as "Dot(Clone)", is named after; null when there is none.
const BlockShape* ShapeNamed(std::span<const BlockShape> shapes, std::string name);

}  // namespace dozen::blocks
