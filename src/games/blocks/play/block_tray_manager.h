// The three slots under the board, and the shapes that come into them.
#pragma once

#include <array>

#include "games/blocks/play/block.h"
#include "games/blocks/rules/document.h"

namespace dozen::blocks {

enum class UpcomingBlockFillMode { AddNewOnAllEmpty, AddNewOnAnyUse };

/// Its node's children are the slots.
class BlockTrayManager : public Component {
 public:
  /// Null for an empty slot.
  using Hand = std::array<const BlockShape*, kSlotCount>;

  BlockTrayManager(GameMode mode, UpcomingBlockFillMode fillMode);

  const std::span<const BlockShape> blockList;
  const UpcomingBlockFillMode upcomingBlockFillMode;

  Node& Slot(int slot) const { return *node().Children().at(slot); }
  /// Null when the slot is empty.
  Block* ShapeIn(int slot) const { return shapes_.at(slot); }
  int Count() const;
  /// Whether it holds shapes, none of which fits on `grid`.
  bool IsBlocked(const Grid& grid) const;

  /// Replaces all that it holds, and slides in from `fromX`.
  void Deal(const Hand& hand, float fromX = 0);
  /// Three drawn shapes.
  void DealAtRandom();
  /// Three single cells.
  void ReviveHandle();
  /// The shapes that `game` names; a name that no shape has leaves its slot empty.
  void SpawnSuggetedBlocks(const GameDocument& game);
  void WriteTo(GameDocument& game) const;

  /// Destroys a shape that has been dropped on the board.
  void Remove(const Block& shape);
  /// Refills by `upcomingBlockFillMode`.
  void OnPlacingBlock();
  /// With one slot empty: the shapes move left, and `newcomer` enters on the right.
  void CloseGap(const BlockShape& newcomer);

 private:
  const BlockShape& Draw() const;
  void swapObject(int toSlot, int fromSlot);

  const Tiling& tiling_;
  /// Draws from it are uniform, so it needs no shuffling.
  std::vector<int> probabilityPool_;
  std::array<Ref<Block>, kSlotCount> shapes_;
};

/// How far to the right a shape or a lesson's tray starts its slide.
inline constexpr float kEntryX = 50;

}  // namespace dozen::blocks
