/*
 * Turns a drag on a tile into a slide of one cell, and draws tiles, hint pieces and turning stars.
 * A drag takes an idle tile to Dragging; passing a fifth of the cell, or a quick release, starts
 * Sliding, and otherwise the release sends it back. The Board decides which directions are open.
 * When a slide ends, a signal hands over the target cell, and updating the tile's position is left
 * to the listener.
 */
#include "games/ballpath/play/tile.h"

#include "engine/clock.h"
#include "games/ballpath/play/board.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/mono_utils.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::Wendary {
namespace {

// In board units.
constexpr float kTileGap = 2.5f;
constexpr float kHintOverlap = 1;
constexpr float kFlickSpeed = 100;

/// The share of a cell past which a drag becomes a slide.
constexpr float kSlideThreshold = 0.2f;
constexpr float kSlideSeconds = 0.03f;
constexpr float kSnapBackSeconds = 0.02f;

// The longer axis wins. A tie counts as vertical, and a drag of zero length as Down.
Cell DirectionOf(Vec2 drag) {
  if (std::abs(drag.x) > std::abs(drag.y)) return GetPathVector(drag.x > 0 ? Path::Right : Path::Left);
  return GetPathVector(drag.y > 0 ? Path::Up : Path::Down);
}

}  // namespace

void CellPiece::Place(Cell cell, float cellWidth) {
  position = cell;
  width = cellWidth;
  node().SetSize(width).SetPosition(localPosition());
}

void TileHint::UpdateUI() {
  image->SetSprite(MonoUtils::instance()->SpriteOf(paths));
  image->node().SetSize(width + kHintOverlap);
}

void StarAnimation::OnUpdate() {
  // After a fifth of a turn a star looks as it did.
  constexpr float kFrames = 7, kDegreesPerFrame = 72 / kFrames;
  // The frame is kept as a fraction below 7 and floored only for display, so that small time steps
  // add up. Frame 3 gives a turn of about -31 degrees.
  frame_ = std::fmod(frame_ + framesPerSecond * Time::Delta(), kFrames);
  node().SetRotation(-std::floor(frame_) * kDegreesPerFrame);
}

void Tile::UpdateUI() {
  image->SetSprite(MonoUtils::instance()->SpriteOf(p));
  image->node().SetSize(width - kTileGap);
}

bool Tile::CanMove(Cell direct) const { return Board::instance()->CanMove(*this, direct); }

std::optional<Cell> Tile::SlidingTo() const {
  if (state_ != State::Sliding) return {};
  return position + moveDirect_;
}

void Tile::Settle(float seconds) {
  state_ = State::Idle;
  // The running movement is stopped first, so that two do not pull at the node at once.
  movement_.Kill();
  movement_ = tween::MoveTo(node(), localPosition(), seconds);
}

void Tile::OnBeginDrag(const PointerEvent& event) {
  Board& board = *Board::instance();
  if (board.IsSolved() || state_ == State::Sliding) return;
  if (board.hintShowing()) board.HideHint();
  if (p.type != Type::Normal) style::Wobble(image->node());

  movement_.Finish();
  state_ = State::Dragging;
  beginDragTime_ = Time::Now();
  // Taken from the press, so movement made before the drag was recognised counts too.
  beginMousePosition_ = OnBoard(event.pressPosition);
}

void Tile::OnDrag(const PointerEvent& event) {
  if (state_ != State::Dragging) return;
  const Vec2 drag = OnBoard(event.position) - beginMousePosition_;
  // Chosen anew on each event, so the drag can still change direction until the slide begins.
  moveDirect_ = DirectionOf(drag);
  if (!CanMove(moveDirect_)) return;

  // Only the part of the drag along the chosen direction counts, up to one cell. With a width of
  // 100, a drag of (30, 10) moves the tile 30 to the right, past the threshold of 20, and it
  // slides.
  const float distance = std::min(glm::dot(drag, Vec2(moveDirect_)), width);
  node().SetPosition(localPosition() + Vec2(moveDirect_) * distance);
  if (distance > width * kSlideThreshold) Slide();
}

void Tile::OnEndDrag(const PointerEvent& event) {
  // If the threshold was passed during the drag, the tile is already sliding and the release
  // changes nothing.
  if (state_ != State::Dragging) return;
  if (event.cancelled) return Settle(kSnapBackSeconds);
  const float distance = glm::distance(node().Position(), localPosition());
  // Compares average speed without a division, so a drag of zero duration needs no special case.
  // After 0.1 seconds the tile must be more than 10 units from its place.
  const bool flicked = distance > kFlickSpeed * (Time::Now() - beginDragTime_);
  flicked&& CanMove(moveDirect_) ? Slide() : Settle(kSnapBackSeconds);
}

void Tile::Slide() {
  state_ = State::Sliding;
  movement_ =
      tween::MoveTo(node(), GetLocalPosition(position + moveDirect_), kSlideSeconds).OnComplete([this] {
        OnTileMoveComplete();
      });
  Sound::Play(Effect::Slide);
}

void Tile::OnTileMoveComplete() {
  // Idle comes before the signal, so that SlidingTo is already empty when the listeners run.
  state_ = State::Idle;
  onTileMoveComplete.Emit(*this, position + moveDirect_);
}

}  // namespace dozen::Wendary
