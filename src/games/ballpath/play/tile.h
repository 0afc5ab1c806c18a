// What stands on the board's cells: tiles with the drag that slides them, their stars, and the hint's pieces.
#pragma once

#include "engine/graphics/image.h"
#include "engine/input.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "games/ballpath/rules/tile_p.h"

namespace dozen::Wendary {

/// Its parent's origin is the board's lower left corner.
class CellPiece : public Component {
 public:
  Ref<Image> image;
  /// The side of a cell, in board units.
  float width = 0;
  Cell position{};

  /// The centre of a cell.
  Vec2 GetLocalPosition(Cell cell) const { return (Vec2(cell) + 0.5f) * width; }
  Vec2 localPosition() const { return GetLocalPosition(position); }
  void Place(Cell cell, float cellWidth);
};

class TileHint : public CellPiece {
 public:
  /// The steps to its neighbours on the hint's track.
  std::vector<Cell> paths;

  void UpdateUI();
};

/// Turns a star frame by frame. On the board it rests, so that a waiting screen costs nothing.
class StarAnimation : public Component {
 public:
  float framesPerSecond = 0;

 protected:
  void OnUpdate() override;

 private:
  float frame_ = 0;
};

class Tile : public CellPiece, public DragHandler {
 public:
  using Type = TileType;
  using Path = Wendary::Path;

  TileP p;
  Ref<Node> star;
  /// A dragged slide has ended on this cell. `position` is still the old one.
  Signal<Tile&, Cell> onTileMoveComplete;

  void UpdateUI();
  bool CanMove(Cell direct) const;
  /// The cell that a dragged slide is taking it to.
  std::optional<Cell> SlidingTo() const;
  /// Ends any drag or slide, and moves it to the middle of its cell.
  void Settle(float seconds);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Vec2 OnBoard(Vec2 screen) const { return node().Parent()->FromScreen(screen); }
  void Slide();
  void OnTileMoveComplete();

  enum class State { Idle, Dragging, Sliding };
  State state_ = State::Idle;
  Cell moveDirect_{};
  Vec2 beginMousePosition_{};
  double beginDragTime_ = 0;
  Tween movement_;
};

}  // namespace dozen::Wendary
