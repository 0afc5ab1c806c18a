/*
 * Builds the board and tray from a level and decides where pieces fit. While a piece is dragged,
 * CheckMatch finds its slot and ShowHighlights marks the cells. When it lands, OnLanded tests for
 * a full board, which fades the tiles and emits onComplete. Placement is the common view of who
 * holds which slots, indexed by piece id. Hint ghosts are pieces too, but stay out of pieces_, so
 * they neither take slots nor count towards completion.
 */
#include "games/brisolt/play/tile_region.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "games/brisolt/rules/hints.h"
#include "style/effects.h"

namespace dozen::Brisolt {
namespace {

/// How near a slot the centre tile must be, in board units.
constexpr float kSnapDistance = 40;
constexpr float kUnderlayScale = 1.3f;
constexpr float kFadeSeconds = 0.5f, kFadedScale = 0.5f;
/// A hint falls onto the board from this scale.
constexpr float kHintScale = 7, kHintSeconds = 0.3f;

}  // namespace

Node& AddHexagon(Node& parent, std::string name, Vec2 position, std::string_view sprite, Color tint) {
  return parent.AddChild(std::move(name))
      .SetPosition(position)
      .SetSize({WIDTH, HEIGHT})
      .Add<Image>(sprite, tint)
      .node();
}

void TileRegion::OnCreate() {
  BecomeInstance();
  // Runs only when the pool has no spare highlight, so their number stops growing at the most ever
  // shown together.
  highlights_.objectPrefab = [this]() -> Node& {
    return AddHexagon(*highlightsTransform, "Highlight", {}, "Tiles/plain", kWhite.WithAlpha(0.4f));
  };
}

void TileRegion::Load(GameLevel level, const LevelPrefs& saved) {
  level_ = std::move(level);
  Node& board = *backgroundTilesTransform;
  for (const Cell cell : level_.BoardCells()) {
    AddHexagon(board, "Underlay", GetLocalPosition(cell), "Tiles/plain", style::kRaised)
        .SetScale(kUnderlayScale);
  }
  for (const Cell slot : level_.slots)
    AddHexagon(board, "Slot", GetLocalPosition(slot), "Tiles/plain", style::kSkyBottom);
  for (const Cell stone : level_.stones) AddHexagon(board, "Stone", GetLocalPosition(stone), "Tiles/stone");
  // Cells whose extent is centred on (60, 0) move the node 60 units left, which puts their middle
  // where the node stood.
  node().SetPosition(node().Position() - ExtentOf(level_.BoardCells()).Centre());
  LoadPieces(saved);
}

// The saved list is indexed without a check, so it needs an entry for each piece, empty for the
// tray. Completion is not tested here: a board saved full reopens full, without the fade or the
// dialog.
void TileRegion::LoadPieces(const LevelPrefs& saved) {
  for (int id = 0; id < std::ssize(level_.pieces); ++id) {
    Piece& piece = CreatePiece(level_.pieces[id], id, *piecesBottomTransform);
    saved[id] ? piece.PutOnBoard(*saved[id]) : piece.PutInTray();
    pieces_.emplace_back(piece);
  }
  const Cells tray = level_.TrayCells();
  for (const Cell cell : tray) {
    AddHexagon(*bottomRegionBGTransform, "Place", GetLocalPosition(cell) * Const::SCALED_TILE, "Tiles/plain",
               style::kCard)
        .SetScale(Const::SCALED_TILE);
  }
  bottomRegion->SetPosition(bottomRegion->Position() - ExtentOf(tray).Centre() * Const::SCALED_TILE);
}

Piece& TileRegion::CreatePiece(const PieceInfo& info, int id, Node& parent) {
  Piece& piece = Piece::Create(parent, info, id);
  piece.region = *this;
  return piece;
}

std::vector<std::pair<Ref<Node>, Cell>> TileRegion::GetTileOnBoard() const {
  std::vector<std::pair<Ref<Node>, Cell>> tiles;
  for (const Piece* piece : pieces_) {
    if (piece->status() != Piece::Status::OnBoard) continue;
    // Tile i belongs to cell i only while both lists follow the piece's own order.
    const Cells cells = piece->info.At(*piece->boardPosition());
    for (std::size_t i = 0; i < cells.size(); ++i) tiles.emplace_back(piece->tiles[i], cells[i]);
  }
  return tiles;
}

LevelPrefs TileRegion::Placement() const {
  LevelPrefs placed;
  placed.reserve(pieces_.size());
  for (const Piece* piece : pieces_) placed.push_back(piece->boardPosition());
  return placed;
}

// Looks for the nearest free slot under 40 units away, then asks whether the whole piece fits
// around it. With free slots at 30 and 25 units, the one at 25 is tried; if the piece does not fit
// there, the answer is none, and the other is not tried. Positions are compared directly, so the
// drag region must share the board's origin and scale.
std::optional<Cell> TileRegion::CheckMatch(const Piece& piece) const {
  const LevelPrefs placed = Placement();
  std::optional<Cell> nearest;
  float distance = kSnapDistance;
  for (const Cell slot : level_.slots) {
    const float away = glm::distance(GetLocalPosition(slot), piece.node().Position());
    if (away >= distance || !AreFree(level_, placed, {slot})) continue;
    nearest = slot;
    distance = away;
  }
  return nearest && AreFree(level_, placed, piece.info.At(*nearest)) ? nearest : std::nullopt;
}

void TileRegion::ShowHighlights(const Piece& piece, std::optional<Cell> match) {
  for (Node* highlight : highlightsTransform->Children()) {
    // Spares are inactive children of the same node. Pushing one again would put it in the pool
    // twice, and two cells would then share one highlight.
    if (highlight->IsActiveSelf()) highlights_.Push(*highlight);
  }
  if (!match) return;
  for (const Cell cell : piece.info.At(*match))
    highlights_.GetPooledObject().SetPosition(GetLocalPosition(cell));
}

// For the last piece, onComplete therefore fires before onPieceLanded.
void TileRegion::OnLanded() {
  CheckGameComplete();
  onPieceLanded.Emit();
}

void TileRegion::CheckGameComplete() {
  const auto isLanding = [](const Piece* piece) {
    return piece->boardPosition() && piece->status() != Piece::Status::OnBoard;
  };
  // With two fingers, another piece may still be flying to its slots although the placement is
  // already full. The check then waits for that piece's own landing.
  if (std::ranges::any_of(pieces_, isLanding) || !IsComplete(level_, Placement())) return;

  std::vector<std::pair<Ref<Node>, Cell>> onBoard = GetTileOnBoard();
  // Tiles fade from the highest x + y down: cell (2, 3) with 5 goes before (1, 1) with 2. Equal
  // sums keep the order of the pieces.
  std::ranges::stable_sort(onBoard, std::greater(),
                           [](const auto& entry) { return entry.second.x + entry.second.y; });
  std::vector<Ref<Node>> tiles;
  tiles.reserve(onBoard.size());
  for (const auto& [tile, cell] : onBoard) tiles.push_back(tile);

  StartRoutine(FadeAway(tiles));
  // Cleared before the signal, because the listener stores the hints that it finds here.
  hints_.clear();
  hintPiecesTransform->DestroyChildren();
  onComplete.Emit(static_cast<int>(tiles.size()));
}

// The list is taken by value, since the routine outlives the call that starts it. Each tile starts
// 0.03 seconds after the one before: of 20, the last starts at 0.57 and is gone at 1.07.
Routine TileRegion::FadeAway(std::vector<Ref<Node>> tiles) {
  for (Node* tile : tiles) {
    tween::FadeTo(*tile, 0, kFadeSeconds).SetEase(Ease::InQuad).InRealTime();
    tween::ScaleTo(*tile, kFadedScale, kFadeSeconds).SetEase(Ease::InBack).InRealTime();
    style::Sparks(*dragRegion, dragRegion->FromScreen(tile->ScreenPosition()), style::kYellow,
                  EDGE_SIZE * 1.5f);
    co_await Seconds(kFadeInterval);
  }
}

void TileRegion::Clear() {
  // Ends a running FadeAway first, or it would go on to fade tiles that MoveToBottom has just
  // restored. Hints stay on the board.
  StopAllRoutines();
  for (Piece* piece : pieces_) piece->MoveToBottom();
}

bool TileRegion::ShowHint() {
  std::vector<int> candidates;
  for (const Piece* piece : pieces_) {
    const bool atRest =
        piece->status() == Piece::Status::OnBoard || piece->status() == Piece::Status::OnBottom;
    const bool hinted = std::ranges::any_of(hints_, [&](Hint hint) { return hint.piece == piece->id; });
    // Held or flying pieces are passed over, and so is a piece that already has a ghost.
    if (atRest && !hinted) candidates.push_back(piece->id);
  }
  const std::optional<Hint> hint = ChooseHint(level_, Placement(), candidates);
  if (!hint) return false;
  Node& ghost = AddGhost(*hint).node().SetScale(kHintScale);
  tween::ScaleTo(ghost, 1, kHintSeconds);
  return true;
}

void TileRegion::ShowHints(const std::vector<Hint>& hints) {
  for (const Hint hint : hints) AddGhost(hint);
}

// The ghost takes its shape and position from the entry at hint.place but its picture from
// hint.piece, so the two may name different entries. It is recorded in hints_, which is what gets
// stored.
Piece& TileRegion::AddGhost(Hint hint) {
  const PieceInfo& place = level_.pieces[hint.place];
  Piece& ghost = CreatePiece(place, hint.piece, *hintPiecesTransform);
  ghost.node().SetPosition(GetLocalPosition(place.center()));
  hints_.push_back(hint);
  return ghost;
}

void HintEffect::OnStart() {
  constexpr float kDimmest = 0.2f, kBrightest = 0.65f, kSeconds = 0.6f;
  // Each way takes 0.6 seconds, so a full glow from 0.2 to 0.65 and back lasts 1.2.
  tween::FadeTo(node().SetAlpha(kDimmest), kBrightest, kSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopKind::PingPong);
}

}  // namespace dozen::Brisolt
