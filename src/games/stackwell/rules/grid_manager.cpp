/*
 * Keeps the landed shapes as lists of blocks and works out taken cells and full rows from them,
 * with no separate table to keep in step. Entering, moving and turning go through `Become`, which
 * tests a whole changed shape before it replaces the current one, so a refused change leaves the
 * piece as it was. `Land` hands the piece to the landed shapes, where it begins to block others
 * and count towards rows.
 */
#include "games/stackwell/rules/grid_manager.h"

#include <algorithm>

namespace dozen::Stackwell {

bool GridManager::IsTaken(glm::ivec2 cell) const {
  return cell.y < kRows && std::ranges::any_of(landed_, [&](const StackwellShape& shape) {
           return std::ranges::find(shape.blocks, cell, &Block::cell) != shape.blocks.end();
         });
}

// There is no upper limit, so a piece may stick out above the top row; the sides and the floor do
// bind it.
bool GridManager::IsValidGridPosition(const StackwellShape& shape) const {
  return std::ranges::all_of(shape.blocks, [this](const Block& block) {
    return block.cell.x >= 0 && block.cell.x < kColumns && block.cell.y >= 0 && !IsTaken(block.cell);
  });
}

// The counter runs on through `ClearBoard`, so blocks of a new game are not taken for old ones.
void GridManager::Number(StackwellShape& shape) {
  for (Block& block : shape.blocks) block.id = ++lastBlockId_;
}

bool GridManager::Become(StackwellShape shape) {
  if (!IsValidGridPosition(shape)) return false;
  current_ = std::move(shape);
  return true;
}

bool GridManager::Enter(StackwellShape shape) {
  Number(shape);
  return Become(std::move(shape));
}

bool GridManager::AddLanded(StackwellShape shape) {
  if (!IsValidGridPosition(shape)) return false;
  Number(landed_.emplace_back(std::move(shape)));
  return true;
}

bool GridManager::Move(glm::ivec2 by) { return current_ && Become(current_->Moved(by)); }

bool GridManager::Turn(bool positive) { return current_ && Become(current_->Turned(positive)); }

void GridManager::Land() {
  if (current_) landed_.push_back(std::move(*current_));
  current_.reset();
}

bool GridManager::IsRowFull(int y) const {
  for (int x = 0; x < kColumns; ++x) {
    if (!IsTaken({x, y})) return false;
  }
  return true;
}

// One row at a time, since each deletion shifts the rows above: if rows 2 and 3 are full, deleting
// 2 brings the other down to 2.
std::optional<int> GridManager::LowestFullRow() const {
  for (int y = 0; y < kRows; ++y) {
    if (IsRowFull(y)) return y;
  }
  return {};
}

void GridManager::DeleteRow(int y) {
  for (StackwellShape& shape : landed_) {
    std::erase_if(shape.blocks, [y](const Block& block) { return block.cell.y == y; });
    for (Block& block : shape.blocks) {
      if (block.cell.y > y && block.cell.y < kRows) --block.cell.y;
    }
  }
  // A shape that has lost its last block is dropped; one that has lost some stays, even if its
  // parts no longer touch.
  std::erase_if(landed_, [](const StackwellShape& shape) { return shape.blocks.empty(); });
}

void GridManager::ClearBoard() {
  landed_.clear();
  current_.reset();
}

}  // namespace dozen::Stackwell
