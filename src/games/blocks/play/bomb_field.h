// Bomb mode's bombs on the board.
#pragma once

#include "games/blocks/play/block_manager.h"
#include "games/blocks/rules/bombs.h"

namespace dozen::blocks {

/// A bomb is a filled cell that shows the bomb's picture, with its counter as the cell's only child.
class BombField : public Component {
 public:
  explicit BombField(BlockManager& board) : board_(board) {}

  const std::vector<BombModedetails>& bombPlacingDetails() const { return bombs_; }

  /// The step after drop number `totalMoves`. True when a bomb went off, which empties every bomb's cell.
  bool BombCounter(int totalMoves);
  /// Forgets the bomb, if any, on a cell that has been cleared.
  void Defuse(Cell cell);

  /// Replaces the bombs by those of `game`, once the board shows its cells.
  void Restore(const GameDocument& game);
  void WriteTo(GameDocument& game) const;

 private:
  void PlaceBomb(int totalMoves);
  void Arm(Cell cell, int counter);
  void Explode();
  void ShowCounter(const BombModedetails& bomb);
  Node& NodeOf(Cell cell) const { return board_->ImageOf(cell).node(); }

  Ref<BlockManager> board_;
  std::vector<BombModedetails> bombs_;
};

}  // namespace dozen::blocks
