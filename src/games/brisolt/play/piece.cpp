/*
 * Moves a piece between tray, finger and board. A press lifts it from OnBottom or OnBoard to
 * Dragging, and the release starts a flight as OnTween, which ends in OnBoard or OnBottom. The
 * node changes parent on the way: tray, drag region, board. boardPosition_ runs ahead of the
 * status: it is set when a flight to the board starts and cleared on lifting, and TileRegion
 * relies on that to know which slots are taken.
 */
#include "games/brisolt/play/piece.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/tween.h"
#include "games/brisolt/play/game_state.h"
#include "games/brisolt/play/tile_region.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Brisolt {
namespace {

constexpr float kLiftSeconds = 0.06f;
/// From the finger up to a held piece's lowest tile, so that the hand hides nothing.
constexpr float kHangingHeight = 130;
constexpr Vec2 kShadowOffset{5, -5};
/// In the tray the tiles are small and have room around them, so they are easier to hit.
constexpr float kTrayHitMargin = 32;

// Board units, or scale, a second.
constexpr float kLandingSpeed = 1000, kReturnSpeed = 1500, kReplaySpeed = 2000;
constexpr float kShrinkSpeed = 4;

}  // namespace

void Tile::OnPointerDown(const PointerEvent& event) { piece->OnPointerDown(event); }
void Tile::OnDrag(const PointerEvent& event) { piece->OnDrag(event); }
void Tile::OnPointerUp(const PointerEvent& event) { piece->OnEndDrag(event); }

// The offsets are taken from the centre cell, so the centre tile sits at zero. Tiles are kept in
// the order of defaultPositions, which TileRegion uses to pair each with its cell. The caller must
// set region before the piece is placed or moved.
Piece& Piece::Create(Node& layer, const PieceInfo& info, int id) {
  Piece& piece = layer.AddChild(fmt::format("Piece{}", id)).Add<Piece>();
  piece.id = id;
  piece.info = info;
  piece.shadows = piece.node().AddChild("Shadows").SetPosition(kShadowOffset).SetActive(false);
  for (const Cell cell : info.defaultPositions) {
    const Vec2 offset = GetLocalPosition(cell) - GetLocalPosition(info.center());
    AddHexagon(*piece.shadows, "Shadow", offset, "Tiles/plain", kBlack.WithAlpha(0.35f));
    // Rectangles of this size cover the grid with neither gaps nor overlaps.
    Node& tile = piece.node().AddChild("Tile").SetPosition(offset).SetSize({1.5f * EDGE_SIZE, HEIGHT});
    AddHexagon(tile, "Picture", {}, fmt::format("Tiles/tile{}", id));
    tile.Add<Tile>().piece = piece;
    piece.tiles.emplace_back(tile);
  }
  return piece;
}

void Piece::SetStatus(Status status) {
  status_ = status;
  UpdatePiece();
  for (Node* tile : tiles) tile->SetHitMargin(status == Status::OnBottom ? kTrayHitMargin : 0);
}

void Piece::UpdatePiece() { shadows->SetActive(status_ == Status::OnBottom); }

void Piece::PutOnBoard(Cell centre) {
  boardPosition_ = centre;
  node().SetParent(region->piecesTransform).SetScale(1).SetPosition(GetLocalPosition(centre));
  SetStatus(Status::OnBoard);
}

// A shrink from FlyToTray may still be running, so it is killed before the exact tray scale is
// set. boardPosition_ needs no reset: a new piece has none, and Lift clears it before a flight.
void Piece::PutInTray() {
  tween::KillAll(node());
  node().SetParent(region->piecesBottomTransform).SetScale(Const::SCALED_TILE);
  node().SetPosition(GetLocalPosition(info.bottomPosition) * Const::SCALED_TILE);
  SetStatus(Status::OnBottom);
}

// The screen position is read before the parent changes and set again after, so the piece does not
// jump. Clearing boardPosition_ frees its slots, which lets CheckMatch accept the place that it
// has just left.
void Piece::Lift() {
  const Vec2 onScreen = node().ScreenPosition();
  node().SetParent(region->dragRegion).SetScreenPosition(onScreen);
  tween::KillAll(node());
  boardPosition_.reset();
}

void Piece::OnPointerDown(const PointerEvent& event) {
  // A piece already held or in flight cannot be caught, not even by a second finger.
  if ((status_ != Status::OnBoard && status_ != Status::OnBottom) || !GameState::Get().canPlay) return;
  Lift();
  SetStatus(Status::Dragging);
  finger_ = event.finger;
  hasMoved_ = false;

  const Vec2 finger = node().PositionAtScreen(event.position);
  const float lowestTile = ExtentOf(info.defaultPositions).min.y - GetLocalPosition(info.center()).y;
  grip_ = {node().Position().x - finger.x, kHangingHeight - lowestTile * node().Scale().y};
  tween::ScaleTo(node(), 1, kLiftSeconds);
  tween::MoveTo(node(), finger + grip_, kLiftSeconds);
  Sound::Play(Sound::Others::Select);
}

void Piece::OnDrag(const PointerEvent& event) {
  if (status_ != Status::Dragging || event.finger != finger_) return;
  // Brings the lift to its end at once, full size included; otherwise its tweens would pull
  // against the position set below.
  tween::FinishAll(node());
  hasMoved_ = true;
  node().SetPosition(node().PositionAtScreen(event.position) + grip_);
  region->ShowHighlights(*this, region->CheckMatch(*this));
}

// A tap without a drag, a cancelled touch and a drop that fits nowhere all end in the tray, even
// for a piece taken from the board.
void Piece::OnEndDrag(const PointerEvent& event) {
  if (status_ != Status::Dragging || event.finger != finger_) return;
  tween::KillAll(node());
  // Asked afresh, since another finger may have taken the slots.
  const std::optional<Cell> match = hasMoved_ && !event.cancelled ? region->CheckMatch(*this) : std::nullopt;
  region->ShowHighlights(*this, {});
  StartRoutine(match ? FlyToBoard(*match) : FlyToTray(kReturnSpeed, true));
}

void Piece::MoveToBottom() {
  if (status_ != Status::OnBoard) return;
  Lift();
  // FadeAway may have dimmed and shrunk the tiles, or be doing so now. The tweens go first, or
  // they would overwrite the restored values.
  for (Node* tile : tiles) {
    tween::KillAll(*tile);
    tile->SetAlpha(1).SetScale(1);
  }
  StartRoutine(FlyToTray(kReplaySpeed, false));
}

Routine Piece::FlyToBoard(Cell centre) {
  // Set before the flight, so the slots count as taken at once. Only a centre less than 40 units
  // away matches, so at 1000 units a second the flight lasts under 0.04 seconds.
  boardPosition_ = centre;
  SetStatus(Status::OnTween);
  Sound::Play(Sound::Others::OnBoard);
  co_await tween::MoveTo(node(), GetLocalPosition(centre), kLandingSpeed).BySpeed();
  CompleteMoveToBoard();
}

Routine Piece::FlyToTray(float speed, bool wasDropped) {
  SetStatus(Status::OnTween);
  // The piece is under the drag region and its home under the tray, so the target goes through
  // screen coordinates.
  const Vec2 home =
      region->piecesBottomTransform->ToScreen(GetLocalPosition(info.bottomPosition) * Const::SCALED_TILE);
  // Not awaited: the move alone decides when the flight ends. A shrink by 0.5 would take 0.125
  // seconds.
  tween::ScaleTo(node(), Const::SCALED_TILE, kShrinkSpeed).BySpeed();
  co_await tween::MoveTo(node(), node().PositionAtScreen(home), speed).BySpeed();
  wasDropped ? CompleteMoveToBottom_EndDrag() : CompleteMoveToBottom();
}

// The status must be OnBoard before OnLanded, because a piece still landing holds back the
// completion check. The bump acts on the pictures, apart from the tile nodes that FadeAway scales.
void Piece::CompleteMoveToBoard() {
  PutOnBoard(*boardPosition_);
  for (Node* tile : tiles) style::Bump(tile->Child("Picture"));
  region->OnLanded();
}

void Piece::CompleteMoveToBottom() {
  PutInTray();
  for (Node* tile : tiles) tile->SetAlpha(1);
}

void Piece::CompleteMoveToBottom_EndDrag() {
  CompleteMoveToBottom();
  Sound::Play(Sound::Others::OnBottom);
}

}  // namespace dozen::Brisolt
