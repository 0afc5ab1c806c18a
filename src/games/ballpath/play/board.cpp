/*
 * Builds the tiles of a level and keeps tiles_, indexed by cell, in step with every slide, undo
 * and redo. A finished slide arrives through the tile's signal, is written to the history and only
 * then moves the tile in tiles_, after which the track is checked. Undo and redo walk moveCursor_
 * through the same history and share ChangeTilePosition, but skip the check. LoadLevel must come
 * first, since cell sizes and lookups depend on level_.
 */
#include "games/ballpath/play/board.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scenes.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/mono_utils.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/utils.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Wendary {
namespace {

// In cells.
constexpr float kStarSize = 0.46f;
constexpr float kBallSize = 0.34f;
constexpr float kStarOffsetOnBend = 0.13f;

constexpr float kUndoSeconds = 0.08f;
/// The tiles arrive in a wave from the lower left corner.
constexpr float kSecondsPerDiagonal = 0.035f;

}  // namespace

void Board::LoadLevel(Level level, const LevelId& id) {
  level_ = std::move(level);
  visitHints_ = node().Add<VisitHints>();
  visitHints_->Begin("wendary_visit_hint", fmt::format("{}_{}_{}", NameOf(id.mode), id.world, id.level));
  // A hint paid for on an earlier visit that was cut short is not charged again.
  usedHint_ = visitHints_->Bought() > 0;
  tiles_.resize(level_.maps.size());
  for (int index = 0; index < std::ssize(tiles_); ++index) {
    const Cell cell = level_.CellAt(index);
    Node& hollow = node().AddChild("Cell").SetSiblingIndex(0).SetPosition((Vec2(cell) + 0.5f) * CellWidth());
    style::Hollow(hollow.SetSize(CellWidth() * 0.95f));
    if (const TileP* p = level_.TileAt(cell)) CreateTile(cell, *p);
  }
  CreateHint();
  ball_ = Instantiate(MonoUtils::instance()->ballPrefab, ballRegion).SetName("Ball");
  // The ball waits until the last tile has begun to appear: on a board of size 4 the far corner
  // starts after 6 * 0.035 = 0.21 seconds, the ball after 0.28.
  style::PopIn(ball_->SetSize(kBallSize * CellWidth()).SetPosition(startTile_->localPosition()),
               2 * level_.size * kSecondsPerDiagonal);

  ShowLabels();
  UpdateUndoRedoButton();
  onLoaded.Emit();
}

void Board::CreateTile(Cell cell, const TileP& p) {
  const MonoUtils& catalogue = *MonoUtils::instance();
  Node& object =
      Instantiate(catalogue.tilePrefab, &node()).SetName(fmt::format("Tile{}", level_.IndexOf(cell)));
  Tile& tile = object.Get<Tile>();
  tile.p = p;
  tile.Place(cell, CellWidth());
  tile.UpdateUI();
  tile.onTileMoveComplete.Connect(*this, &Board::OnMoveTileComplete);
  tiles_[level_.IndexOf(cell)] = tile;
  if (p.type == Tile::Type::Start) startTile_ = tile;
  if (p.type == Tile::Type::Goal) goalTile_ = tile;

  if (p.hasStar) {
    tile.star = Instantiate(catalogue.starPrefab, &object).SetName("Star").SetSize(kStarSize * tile.width);
    SetStarPosition(tile, *tile.star);
  }
  // The star is already a child here, so it pops in together with its tile.
  for (Node* part : object.Children()) style::PopIn(*part, (cell.x + cell.y) * kSecondsPerDiagonal);
}

void Board::SetStarPosition(const Tile& tile, Node& star) {
  if (tile.p.paths.size() < 2) return;
  // On a straight piece the two sides cancel out.
  const Vec2 corner = GetPathVector(tile.p.paths[0]) + GetPathVector(tile.p.paths[1]);
  star.SetPosition(corner * kStarOffsetOnBend * tile.width);
}

void Board::ShowLabels() {
  const auto numberUnless = [](int none, int value) { return value == none ? "-" : std::to_string(value); };
  currentMoveText->SetNumber(currentMove());
  targetMoveText->text = numberUnless(0, level_.targetMove);
  bestMoveText->text = numberUnless(Prefs::kNoBestMove, Prefs::bestMove());

  const WorldName& world = kWorldNames[Prefs::currentWorld()];
  worldNameText->text = Tr(world);
  levelNameText->text = Tandrel::Utils::LevelTitle(Prefs::currentLevel());
}

Tile* Board::GetTile(Cell position) const {
  return IsOnBoard(position, level_.size) ? tiles_.at(level_.IndexOf(position)).Get() : nullptr;
}

// Reads tiles_ at the time of each call, so the rules see the tiles where they are now and not as
// level_ first placed them.
TileLookup Board::Lookup() const {
  return [this](Cell cell) {
    const Tile* tile = GetTile(cell);
    return tile ? &tile->p : nullptr;
  };
}

bool Board::CanMove(const Tile& tile, Cell direct) const {
  const auto claims = [&](const Tile* other) {
    return other && other->SlidingTo() == tile.position + direct;
  };
  // A sliding tile keeps its old cell in tiles_ until it arrives, so CanSlide still takes its
  // destination for empty. The second test keeps two tiles from ending up in one cell.
  return CanSlide(tile.position, direct, level_.size, Lookup()) && std::ranges::none_of(tiles_, claims);
}

void Board::OnMoveTileComplete(Tile& tile, Cell newPosition) {
  // Drops the moves that were undone. With five moves and two undone the cursor goes from 2 to 3,
  // three moves stay, and the new one lands at index 3, where the cursor points.
  moves_.resize(++moveCursor_);
  moves_.push_back({tile, tile.position, newPosition});
  ChangeTilePosition(tile, newPosition);
  if (CheckComplete()) Complete();
}

// tile.position still names the old cell until both entries are written, so it changes last. It
// must change before the signal, whose listeners may look at the board.
void Board::ChangeTilePosition(Tile& tile, Cell newPosition) {
  tiles_[level_.IndexOf(tile.position)] = nullptr;
  tiles_[level_.IndexOf(newPosition)] = tile;
  tile.position = newPosition;

  currentMoveText->SetNumber(currentMove());
  UpdateUndoRedoButton();
  onChanged.Emit();
}

// A slide that is under way is not in the history yet, and may be bound for the very cell that is wanted.
bool Board::MayTravelHistory() const {
  return !IsSolved() &&
         std::ranges::none_of(tiles_, [](const Tile* tile) { return tile && tile->SlidingTo(); });
}

void Board::UndoMove() {
  if (!MayTravelHistory() || moveCursor_ < 0) return;
  const AMove& move = moves_[moveCursor_--];
  Reapply(*move.tile, move.fromPosition);
}

void Board::RedoMove() {
  if (!MayTravelHistory() || currentMove() == std::ssize(moves_)) return;
  const AMove& move = moves_[++moveCursor_];
  Reapply(*move.tile, move.toPosition);
}

// Needs no check for a finished track: each recorded move was checked when it was made, and the
// one that finishes the track closes the history.
void Board::Reapply(Tile& tile, Cell position) {
  ChangeTilePosition(tile, position);
  tile.Settle(kUndoSeconds);
  Sound::Play(Effect::Slide);
}

void Board::UpdateUndoRedoButton() {
  undoButton->SetInteractable(moveCursor_ >= 0);
  redoButton->SetInteractable(currentMove() < std::ssize(moves_));
}

}  // namespace dozen::Wendary
