/*
 * Changes the grid and the cells' pictures together. Paint and Empty set the filled flag, the
 * picture and the colour in one go, and the other methods rely on them; a preview alone colours
 * cells without filling them. OnAttach makes one image for each cell, so it must run before a
 * cell's image is asked for. The previewed cells and the lesson's predicate are kept between
 * calls.
 */
#include "games/blocks/play/block_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/collider.h"
#include "engine/node.h"
#include "engine/tween.h"

namespace dozen::blocks {
namespace {

constexpr float kPreviewAlpha = 0.5f;
constexpr Color kLessonCell{0.77f, 0.82f, 0.87f, 1};
constexpr Color kDimmedCell = kLessonCell.WithAlpha(0.3f);
constexpr float kLandingScale = 0.8f, kLandingSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.5f;

Rgb RgbOf(Color color) { return {color.r, color.g, color.b}; }

// A saved cell carries a colour and no filled flag, so the empty colour of either theme has to
// count as empty: the game may be loaded under another theme than it was saved in.
bool IsEmptyColor(Rgb color) {
  return color.Matches(RgbOf(kEmptyCell.dark)) || color.Matches(RgbOf(kEmptyCell.light));
}

}  // namespace

void BlockManager::OnAttach() {
  // Centres the board on its node: with 9 rows this is 4, so row 0 is placed at -4 and row 8 at 4.
  // Columns use the same number.
  const float middle = (grid_.TotalRows() - 1) / 2.f;
  for (const BlockData& block : grid_.BlockList()) {
    const auto [row, column] = block.cell;
    Node& cell = node().AddChild(fmt::format("Block_{}_{}", row, column)).SetSize(tiling_.size);
    cell.SetPosition(tiling_.Offset(row - middle, column - middle)).Add<Collider>();
    // ImageOf looks pictures up by blockId, so the ids must count from 0 in the order of this
    // list.
    images_.emplace_back(cell.Add<Image>());
  }
}

std::optional<Cell> BlockManager::CellAt(Vec2 world) const {
  // The boxes around hexagons overlap; the nearest middle tells which one the point is in.
  const BlockData& nearest = *std::ranges::min_element(grid_.BlockList(), {}, [&](const BlockData& block) {
    return glm::distance(images_[block.blockId]->node().WorldPosition(), world);
  });
  const Collider& collider = ImageOf(nearest.cell).node().Get<Collider>();
  // Even the nearest cell is refused when the point lies outside its box, or when Spotlight has
  // switched its collider off.
  if (!collider.IsEnabled() || !collider.WorldBounds().Contains(world)) return std::nullopt;
  return nearest.cell;
}

void BlockManager::InitializeBlocks(const GameDocument& game) {
  for (const BlockData& block : grid_.BlockList()) {
    const GameDocument::BlockElement* saved = game.BlockAt(block.cell);
    if (saved && !IsEmptyColor(saved->color)) {
      Paint(block.cell, {saved->color.r, saved->color.g, saved->color.b, 1});
    } else {
      Empty(block.cell);
    }
  }
}

void BlockManager::WriteTo(GameDocument& game) const {
  for (const BlockData& block : grid_.BlockList()) {
    // Not what an empty cell shows, which may be a preview.
    game.blocks.push_back(
        {block.cell, RgbOf(block.isFilled ? ImageOf(block.cell).color : InTheme(kEmptyCell))});
  }
}

void BlockManager::Fill(Cell cell, Color color) {
  Paint(cell, color);
  Node& landed = ImageOf(cell).node();
  tween::KillAll(landed);
  tween::ScaleTo(landed.SetScale(kLandingScale), 1, kLandingSeconds).SetEase(Ease::OutBack);
}

void BlockManager::Clear(Cell cell) {
  const Image& image = ImageOf(cell);
  Node& sampleBlock =
      node().AddChild("sampleBlock").SetPosition(image.node().Position()).SetSize(tiling_.size);
  // Copies the picture and colour before Empty overwrites them. As the copy is a node of its own,
  // the cell can be filled again while it shrinks.
  sampleBlock.Add<Image>("", image.color).sprite = image.sprite;
  tween::ScaleTo(sampleBlock, 0, kShrinkSeconds).SetEase(Ease::OutExpo).OnComplete([&sampleBlock] {
    sampleBlock.Destroy();
  });
  Empty(cell);
}

void BlockManager::CheckForHintBlocks(const BlockShape& shape, Color color, Cell BlockToCheck) {
  ResetBlockColor();
  if (!grid_.CheckForEmptyBlocks(shape, BlockToCheck)) return;
  hintColorBlocks_ = CellsUnder(shape, BlockToCheck);
  // Only the colour changes; the grid still counts these cells as empty.
  for (const Cell cell : hintColorBlocks_) ImageOf(cell).color = color.WithAlpha(kPreviewAlpha);
}

void BlockManager::ResetBlockColor() {
  // Has to run before a shape is dropped on its preview: Empty also takes the filled flag away, so
  // a later call would wipe the cells just filled.
  for (const Cell cell : std::exchange(hintColorBlocks_, {})) Empty(cell);
}

void BlockManager::Spotlight(std::function<bool(Cell)> inLesson) {
  // Kept beyond this call, because Empty asks it for the colour of each cell that it empties
  // later.
  inLesson_ = std::move(inLesson);
  for (const BlockData& block : grid_.BlockList()) {
    ImageOf(block.cell).node().Get<Collider>().SetEnabled(inLesson_(block.cell));
    if (!block.isFilled) Empty(block.cell);
  }
}

void BlockManager::OnThemeChangedEvent() {
  for (const BlockData& block : grid_.BlockList()) {
    if (!block.isFilled) Empty(block.cell);
  }
}

void BlockManager::Paint(Cell cell, Color color) {
  grid_.SetFilled(cell, true);
  ImageOf(cell).SetSprite(tiling_.blockImage);
  ImageOf(cell).color = color;
}

void BlockManager::Empty(Cell cell) {
  grid_.SetFilled(cell, false);
  Image& image = ImageOf(cell);
  // Finished rather than killed, so that a cell emptied in the middle of its landing does not stay
  // below full size.
  tween::FinishAll(image.node());
  image.SetSprite(tiling_.emptyImage);
  image.color = !inLesson_ ? InTheme(kEmptyCell) : inLesson_(cell) ? kLessonCell : kDimmedCell;
}

}  // namespace dozen::blocks
