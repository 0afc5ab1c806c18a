#include "games/blocks/play/block.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/scenes.h"
#include "engine/tween.h"

namespace dozen::blocks {
namespace {

constexpr float kTrayScale = 0.6f, kHeldScale = 0.9f;
/// The longest that a shape may be in its slot, and the most that it is enlarged there, before `kTrayScale`.
constexpr float kSlotRoom = 260, kLargestScale = 1.2f;
/// A shape of one cell, which would look lost in its slot, is as large there as in the finger.
constexpr float kSingleCellScale = kHeldScale / kTrayScale;
/// Between a finger and the shape that it holds, which it would hide otherwise.
constexpr float kFingerRoom = 60;
constexpr float kPopSeconds = 0.25f, kReturnSeconds = 0.18f;

}  // namespace

Block& Block::Spawn(Node& slot, const BlockShape& shape, const Tiling& tiling, float delay) {
  Rect extent;
  for (const auto [row, column] : shape.objectBlocksids) {
    extent = {glm::min(extent.min, tiling.Offset(row, column)),
              glm::max(extent.max, tiling.Offset(row, column))};
  }
  const Vec2 size = extent.Size() + tiling.size;

  const auto build = [&](Node& root) {
    Block& block = root.SetScale(kTrayScale).Add<Block>(shape);
    block.blocksContainer_ = root.AddChild("blocksContainer").SetScale(0);
    const float longest = std::max(size.x, size.y);
    block.origionalScale_ =
        std::min(std::max(kLargestScale, kSingleCellScale * std::max(tiling.size.x, tiling.size.y) / longest),
                 kSlotRoom / longest);
    block.height_ = size.y;
    for (const auto [row, column] : shape.objectBlocksids) {
      Node& cell = block.blocksContainer_->AddChild("Cell").SetSize(tiling.size);
      cell.SetPosition(tiling.Offset(row, column) - extent.Centre()).Add<Image>(tiling.blockImage);
      if (row == 0 && column == 0) block.ColliderObject = cell;
    }
    tween::ScaleTo(*block.blocksContainer_, block.origionalScale_, kPopSeconds)
        .SetEase(Ease::OutBack)
        .SetDelay(delay);
  };
  return Instantiate(shape.name + "(Clone)", &slot, build).Get<Block>();
}

void Block::HoldBy(Grip grip) {
  tween::KillAll(node());
  tween::KillAll(*blocksContainer_);
  node().SetScale(kHeldScale);
  blocksContainer_->SetScale(1);
  switch (grip) {
    case Grip::Middle: blocksContainer_->SetPosition({}); break;
    case Grip::Above: blocksContainer_->SetPosition({0, height_ / 2 + kFingerRoom}); break;
    case Grip::Anchor: blocksContainer_->SetPosition(-ColliderObject->Position()); break;
  }
}

void Block::PickUp(Grip grip) {
  HoldBy(grip);
  node().SetOrder(Order::kCanvas + 1);
}

void Block::PutBack() {
  const Vec2 seenAt = blocksContainer_->ScreenPosition();
  node().SetScale(kTrayScale).SetPosition({}).SetOrder(Order::kCanvas);
  ResetScaling();
  tween::MoveTo(blocksContainer_->SetScreenPosition(seenAt), {}, kReturnSeconds);
}

void Block::ResetScaling() { blocksContainer_->SetScale(origionalScale_); }

void Block::OnThemeChangedEvent() {
  for (Image* cell : blocksContainer_->GetAll<Image>()) cell->color = blockColor();
}

}  // namespace dozen::blocks
