// A piece: picked up, dragged, and sent to the board or back to the tray.
#pragma once

#include <optional>
#include <vector>

#include "engine/input.h"
#include "games/brisolt/rules/level.h"

namespace dozen::Brisolt {

class Piece;
class TileRegion;

/// One hexagon of a piece, which hands the pointer on to it.
class Tile : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Piece> piece;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
};

/// Its node stands on its centre tile.
class Piece : public Component {
 public:
  enum class Status { Dragging, OnBoard, OnBottom, OnTween };

  Ref<TileRegion> region;
  /// Its place in the level's list, which also chooses its picture.
  int id = 0;
  PieceInfo info;
  std::vector<Ref<Node>> tiles;
  Ref<Node> shadows;

  /// A piece in the picture of piece `id`, with tiles in the shape of `info`.
  static Piece& Create(Node& layer, const PieceInfo& info, int id);

  Status status() const { return status_; }
  /// The cell of its centre tile, from the moment that it is dropped there.
  const std::optional<Cell>& boardPosition() const { return boardPosition_; }

  // Each puts it there at once.
  void PutOnBoard(Cell centre);
  void PutInTray();
  /// Flies a piece that is on the board back to the tray.
  void MoveToBottom();
  /// Shows the shadows exactly while the piece is in the tray.
  void UpdatePiece();

  void OnPointerDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event);

  // As a flight ends: on the board, back in the tray, and back in the tray after a drop that fitted nowhere.
  void CompleteMoveToBoard();
  void CompleteMoveToBottom();
  void CompleteMoveToBottom_EndDrag();

 private:
  void SetStatus(Status status);
  void Lift();
  Routine FlyToBoard(Cell centre);
  Routine FlyToTray(float speed, bool wasDropped);

  Status status_ = Status::OnBottom;
  std::optional<Cell> boardPosition_;
  int finger_ = 0;
  /// From the finger to the piece.
  Vec2 grip_{};
  bool hasMoved_ = false;
};

}  // namespace dozen::Brisolt
