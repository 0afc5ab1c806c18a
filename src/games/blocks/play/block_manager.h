// The board on the screen.
#pragma once

#include <functional>
#include <optional>

#include "engine/graphics/image.h"
#include "games/blocks/play/theme.h"
#include "games/blocks/rules/document.h"

namespace dozen::blocks {

/// Keeps a `Grid` and the pictures of its cells, its node's children "Block_<row>_<column>", in step.
class BlockManager : public ThemeListener {
 public:
  explicit BlockManager(GameMode mode) : grid_(mode), tiling_(TilingOf(mode)) {}

  const Grid& grid() const { return grid_; }
  Image& ImageOf(Cell cell) const { return *images_[grid_.Find(cell)->blockId]; }
  /// The cell at a point of the world, if there is one that takes drops.
  std::optional<Cell> CellAt(Vec2 world) const;

  /// Shows the cells of `game`; those that it does not list are empty.
  void InitializeBlocks(const GameDocument& game);
  void ReInitializeBlocks() { InitializeBlocks({}); }
  void WriteTo(GameDocument& game) const;

  /// With a little bounce.
  void Fill(Cell cell, Color color);
  /// Empties a cell, and leaves a copy of it that shrinks away.
  void Clear(Cell cell);

  /// Shows where `shape` would land, if it fits there.
  void CheckForHintBlocks(const BlockShape& shape, Color color, Cell BlockToCheck);
  /// Takes that preview away.
  void ResetBlockColor();

  /// For a lesson: dims the cells that are not `inLesson`, and has them take no drops.
  void Spotlight(std::function<bool(Cell)> inLesson);

 protected:
  void OnAttach() override;
  void OnThemeChangedEvent() override;

 private:
  void Paint(Cell cell, Color color);
  void Empty(Cell cell);

  Grid grid_;
  const Tiling& tiling_;
  std::vector<Ref<Image>> images_;
  std::vector<Cell> hintColorBlocks_;
  std::function<bool(Cell)> inLesson_;
};

}  // namespace dozen::blocks
