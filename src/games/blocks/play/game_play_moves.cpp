// A game's moves: a drop and the lines that it clears, undo, and the re-roll.
#include <fmt/core.h>

#include <algorithm>

#include "engine/clock.h"
#include "games/blocks/play/classic_help_gameplay.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::blocks {
namespace {

constexpr float kSecondsPerClearedCell = 0.01f;
constexpr float kSparkRadius = 56;

void PlayLineSound(int lines) {
  constexpr const char* kClips[] = {"single", "double", "multi"};
  constexpr int kTakes = 2;
  const int take = std::min(kTakes, 1 + static_cast<int>(Random::Decorative(0, kTakes)));
  Sound::Play(fmt::format("Sounds/line_{}{}", kClips[std::min<int>(lines, std::size(kClips)) - 1], take));
}

/// A number that pops up at `position` on the board and floats away.
void ShowPoints(Node& board, Vec2 position, int points) {
  constexpr float kFarthest = 190, kRise = 50, kSeconds = 0.9f;
  Node& tag =
      board.AddChild("Points").SetPosition(glm::clamp(position, -kFarthest, kFarthest)).SetSize({150, 60});
  tag.Add<Panel>(style::kInk.WithAlpha(0.85f), Panel::kRound);
  style::Label(tag, fmt::format("+{}", points), 40, style::kYellow);
  style::PopIn(tag);
  tween::MoveBy(tag, {0, kRise}, kSeconds);
  tween::FadeTo(tag, 0, kSeconds).SetEase(Ease::InQuart);
  tag.DestroyAfter(kSeconds);
}

}  // namespace

bool GamePlay::IsShapeHeld() const { return std::ranges::any_of(drags, &ShapeDrag::blockSelected); }

void GamePlay::PlaceObject(Block& shape, Cell BlockToCheck) {
  const std::vector<Cell> cells = CellsUnder(shape.ObjectDetails, BlockToCheck);
  for (const Cell cell : cells) board->Fill(cell, shape.blockColor());
  Sound::Play("Sounds/place");
  score->UpdateScore(kPointsPerCell * static_cast<int>(cells.size()));
  tray->Remove(shape);

  drop_ = Drop{BlockToCheck};
  CheckForRowColumn();
  clearing_ = StartRoutine(ClearLines());
}

void GamePlay::CheckForRowColumn() {
  for (const FullLine& line : board->grid().FullLines()) {
    ++drop_->lines;
    drop_->toClear.insert(drop_->toClear.end(), line.cells.begin(), line.cells.end());
    if (line.kind == FullLine::Kind::Diagonal) continue;
    Timer->SetTimer(kSecondsPerLine);
    CompletedOnhelp(line.kind);
  }
  if (drop_->lines > 0) PlayLineSound(drop_->lines);
}

void GamePlay::CompletedOnhelp(FullLine::Kind Completed) {
  if (!guide) return;
  if (Completed == FullLine::Kind::Row) {
    guide->OnRowComplete();
  } else {
    guide->OnColumnComplete();
  }
}

Routine GamePlay::ClearLines() {
  while (!drop_->toClear.empty()) {
    ClearNextCell();
    co_await Seconds(kSecondsPerClearedCell);
  }
  SettleDrop();
}

void GamePlay::ClearNextCell() {
  const Cell cell = drop_->toClear.front();
  drop_->toClear.pop_front();
  const Image& image = board->ImageOf(cell);
  if (board->grid().IsFilled(cell))
    style::Sparks(board->node(), image.node().Position(), image.color, kSparkRadius);
  board->Clear(cell);
  bombs->Defuse(cell);
}

void GamePlay::SettleDrop() {
  if (!drop_) return;
  clearing_.Stop();
  while (!drop_->toClear.empty()) ClearNextCell();
  const Drop drop = *std::exchange(drop_, std::nullopt);
  if (drop.lines > 0) {
    score->UpdateScore(PointsForLines(drop.lines));
    ShowPoints(board->node(), board->ImageOf(drop.anchor).node().Position(), PointsForLines(drop.lines));
  }

  if (guide) {
    guide->PlaceObject();
  } else {
    tray->OnPlacingBlock();
  }
  CheckForRestObjectPlacing();
  ++TotalMoves;
  if (GamePlayMode() == GameMode::bomb && bombs->BombCounter(TotalMoves)) LoadGameOver(Loss::Bombs);
  SaveBoardData();
  // Each drop is stored as it settles, a lost game included, so that a kill takes at most the drop under way.
  GameDataManager::instance()->Save();
}

void GamePlay::Interrupt() {
  for (ShapeDrag* drag : drags) drag->Cancel();
  SettleDrop();
}

void GamePlay::SaveBoardData() {
  GameDataManager& data = *GameDataManager::instance();
  data.lastMoveData = std::exchange(data.currentMoveData, Describe());
}

void GamePlay::UpdateBlocksInCurrentMoveData() { GameDataManager::instance()->currentMoveData = Describe(); }

void GamePlay::OnUndoButtonPressed() {
  ProcessUndo();
  Sound::Click();
}

void GamePlay::ProcessUndo() {
  Interrupt();
  GameDataManager& data = *GameDataManager::instance();
  if (!IsRunning() || !data.lastMoveData) return;
  data.currentMoveData = std::exchange(data.lastMoveData, std::nullopt);
  Restore(*data.currentMoveData);
  // A stored snapshot may name shapes that do not exist.
  if (tray->Count() == 0) tray->OnPlacingBlock();
  // Stored as it is made, so that a kill does not bring back the drop that was taken back.
  data.Save();
}

void GamePlay::Refresh() {
  Interrupt();
  if (!IsRunning()) return;
  if (!Config::SharedConfig().SpendCoins(kRerollPrice)) return ShowCoinShortageTip();
  Sound::Click();
  tray->DealAtRandom();
  UpdateBlocksInCurrentMoveData();
  // Undo would bring back the tray from before the last drop, and take the bought shapes with it.
  GameDataManager::instance()->lastMoveData.reset();
  // The shapes are stored with their price.
  GameDataManager::instance()->Save();
  CheckForRestObjectPlacing();
}

}  // namespace dozen::blocks
