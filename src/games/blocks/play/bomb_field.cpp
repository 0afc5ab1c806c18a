/*
 * Takes the bombs through each drop: they are counted down, and then either all blow up or show
 * their new counters, after which more may be placed. `bombs_` records which cells are armed,
 * while the board holds their filled cells and pictures, so the two must change together. Defuse
 * drops only the label and the record; the board's cell is cleared separately.
 */
#include "games/blocks/play/bomb_field.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/graphics/text.h"
#include "engine/scenes.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::blocks {
namespace {

/// From this counter down, a bomb calls for attention.
constexpr int kUrgent = 3;
constexpr float kBlastRadius = 150;

}  // namespace

bool BombField::BombCounter(int totalMoves) {
  if (CountDown(bombs_)) {
    // A blast ends the step, so no new bomb is placed on the same drop.
    Explode();
    return true;
  }
  for (const BombModedetails& bomb : bombs_) {
    ShowCounter(bomb);
    if (bomb.counter > kUrgent) continue;
    style::Bump(NodeOf(bomb.block));
    Sound::Play("Sounds/tick");
  }
  PlaceBomb(totalMoves);
  return false;
}

void BombField::PlaceBomb(int totalMoves) {
  // The number is worked out once, but the candidates are listed anew for each bomb, since the one
  // just armed has changed the board and `bombs_`.
  for (int left = NewBombCount(totalMoves, static_cast<int>(bombs_.size())); left > 0; --left) {
    const std::vector<Cell> candidates = BombCandidates(board_->grid(), bombs_);
    if (candidates.empty()) return;
    const Cell cell = candidates[Random::Below(static_cast<int>(candidates.size()))];
    Arm(cell, Random::Between(kShortestFuse, kLongestFuse));
    style::Sparks(board_->node(), NodeOf(cell).Position(), style::kOrange, kBlastRadius / 3);
    Sound::Play("Sounds/fuse");
  }
}

void BombField::Arm(Cell cell, int counter) {
  // Fill comes first, because it sets the ordinary block picture, which the bomb's then replaces.
  // The label must exist before ShowCounter looks for it.
  board_->Fill(cell, kWhite);
  board_->ImageOf(cell).SetSprite(kBombSprite);
  Instantiate(kBombLabelPrefab, &NodeOf(cell));
  ShowCounter(bombs_.emplace_back(BombModedetails{cell, counter, counter}));
}

void BombField::Explode() {
  // Goes through a copy, as Defuse erases from `bombs_` during the loop.
  for (const BombModedetails& bomb : std::vector(bombs_)) {
    board_->Clear(bomb.block);
    Defuse(bomb.block);
    style::Sparks(board_->node(), NodeOf(bomb.block).Position(), style::kOrange, kBlastRadius);
  }
  style::Wobble(board_->node());
  Sound::Play("Sounds/blast");
}

void BombField::Defuse(Cell cell) {
  NodeOf(cell).DestroyChildren();
  std::erase_if(bombs_, [cell](const BombModedetails& bomb) { return bomb.block == cell; });
}

void BombField::Restore(const GameDocument& game) {
  while (!bombs_.empty()) Defuse(bombs_.back().block);
  for (const BlockData& block : board_->grid().BlockList()) {
    const GameDocument::BombElement* bomb = game.BombAt(block.cell);
    // A saved bomb counts only if its cell is also listed among the saved blocks.
    if (bomb && game.BlockAt(block.cell)) Arm(block.cell, bomb->number);
  }
}

void BombField::WriteTo(GameDocument& game) const {
  for (const BombModedetails& bomb : bombs_) game.bombs.push_back({bomb.block, bomb.number});
}

void BombField::ShowCounter(const BombModedetails& bomb) {
  // Found by its path, so this string and the node names of the label's template have to change
  // together.
  Text& label = NodeOf(bomb.block).Child("txt-Bomb(Clone)/Text").Get<Text>();
  label.SetNumber(bomb.counter);
  label.color = bomb.counter <= kUrgent ? style::kYellow : style::kText;
}

}  // namespace dozen::blocks
