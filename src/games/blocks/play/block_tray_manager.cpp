/*
 * Puts shapes into the slots and keeps `shapes_` in step with them. Random, fixed and saved hands
 * go through Deal, which replaces everything, while CloseGap adds a single shape. After a drop,
 * Remove has to come before OnPlacingBlock, which decides on a refill by the number of shapes
 * left.
 */
#include "games/blocks/play/block_tray_manager.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/tween.h"

namespace dozen::blocks {
namespace {

constexpr float blockTransitionTime = 0.5f;
/// Between one slot's shape popping up and the next one's.
constexpr float kDealStagger = 0.06f;

void SlideHome(Node& node, float fromX) {
  tween::KillAll(node);
  tween::MoveTo(node.SetX(fromX), {0, node.Position().y}, blockTransitionTime).SetEase(Ease::OutExpo);
}

}  // namespace

BlockTrayManager::BlockTrayManager(GameMode mode, UpcomingBlockFillMode fillMode)
    : blockList(ShapesOf(mode)),
      upcomingBlockFillMode(fillMode),
      tiling_(TilingOf(mode)),
      probabilityPool_(PoolOf(blockList, mode)) {}

int BlockTrayManager::Count() const {
  return static_cast<int>(
      std::ranges::count_if(shapes_, [](const Block* shape) { return shape != nullptr; }));
}

bool BlockTrayManager::IsBlocked(const Grid& grid) const {
  const auto fits = [&grid](const Block* shape) {
    return shape && !grid.PlacesFor(shape->ObjectDetails).empty();
  };
  // Without the count, an empty tray would pass as blocked, since none of its slots holds a shape
  // that fits.
  return Count() > 0 && std::ranges::none_of(shapes_, fits);
}

void BlockTrayManager::Deal(const Hand& hand, float fromX) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The old shape goes even when the hand has null for its slot, so an empty hand clears the
    // tray.
    if (shapes_[slot]) Remove(*shapes_[slot]);
    if (hand[slot]) shapes_[slot] = Block::Spawn(Slot(slot), *hand[slot], tiling_, slot * kDealStagger);
  }
  SlideHome(node(), fromX);
}

void BlockTrayManager::DealAtRandom() { Deal({&Draw(), &Draw(), &Draw()}); }

void BlockTrayManager::ReviveHandle() { Deal({&blockList[0], &blockList[0], &blockList[0]}); }

void BlockTrayManager::SpawnSuggetedBlocks(const GameDocument& game) {
  Hand hand{};
  for (int slot = 0; slot < kSlotCount; ++slot)
    hand[slot] = ShapeNamed(blockList, game.suggestedObjects[slot]);
  Deal(hand);
}

void BlockTrayManager::WriteTo(GameDocument& game) const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The node's name is the shape's name with "(Clone)" after it, as Block::Spawn sets it, and
    // ShapeNamed gets it in that form.
    game.suggestedObjects[slot] = shapes_[slot] ? shapes_[slot]->node().Name() : "";
  }
}

void BlockTrayManager::Remove(const Block& shape) {
  // The shape must be one of the tray's own, as it is looked up by its address.
  shape.node().Destroy();
  *std::ranges::find(shapes_, &shape, &Ref<Block>::Get) = nullptr;
}

void BlockTrayManager::OnPlacingBlock() {
  if (Count() == 0) {
    DealAtRandom();
  } else if (upcomingBlockFillMode == UpcomingBlockFillMode::AddNewOnAnyUse && Count() == kSlotCount - 1) {
    CloseGap(Draw());
  }
}

void BlockTrayManager::CloseGap(const BlockShape& newcomer) {
  constexpr int kLast = kSlotCount - 1;
  // Moves the gap to the right end: with slot 0 empty, the shape of slot 1 goes to 0, then that of
  // slot 2 goes to 1. There must be just one gap, or swapObject would have no shape to move.
  for (int slot = 0; slot < kLast; ++slot) {
    if (!shapes_[slot]) swapObject(slot, slot + 1);
  }
  shapes_[kLast] = Block::Spawn(Slot(kLast), newcomer, tiling_, 0);
  SlideHome(shapes_[kLast]->node(), kEntryX);
}

const BlockShape& BlockTrayManager::Draw() const {
  // The pool holds places in `blockList`, so a shape whose place is listed twice is drawn twice as
  // often.
  return blockList[probabilityPool_[Random::Below(static_cast<int>(probabilityPool_.size()))]];
}

void BlockTrayManager::swapObject(int toSlot, int fromSlot) {
  shapes_[toSlot] = std::exchange(shapes_[fromSlot], nullptr);
  Node& shape = shapes_[toSlot]->node();
  // The old position as measured from the new slot, so that the shape does not jump. With slots at
  // 0 and 200, a shape at 0 in the right one starts at 0 + 200 - 0 = 200 in the left one.
  const float seenAt = shape.Position().x + Slot(fromSlot).Position().x - Slot(toSlot).Position().x;
  SlideHome(shape.SetParent(&Slot(toSlot)), seenAt);
}

}  // namespace dozen::blocks
