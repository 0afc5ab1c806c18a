// One bar on a board or in a preview: its place, and the drag that slides it.
#pragma once

#include <functional>

#include "engine/graphics/panel.h"
#include "engine/input.h"
#include "engine/signal.h"
#include "games/klotski/rules/sliding.h"

namespace dozen::Klotski {

/// Its parent's origin is the board's lower left corner. A disabled bar is only a picture.
class Bar : public Component, public DragHandler {
 public:
  /// What is seen of it; it glides after the node when that snaps to a cell.
  Ref<Panel> face;

  /// Its key, cell and size.
  BarInfo info;
  Limit limit;
  /// The side of a cell.
  float barSize = 80;

  /// Asked as a drag begins.
  std::function<bool()> mayDrag;
  /// A drag has ended on another cell, this many away.
  Signal<glm::ivec2> onMoveBar;

  /// A copy of the red or the ordinary template, as `info` says, in its place under `board`.
  static Bar& Spawn(Node& board, const BarInfo& info, float barSize);

  bool isRedBar() const { return info.IsRed(); }
  bool IsDragged() const { return dragged_; }

  void MoveTo(glm::ivec2 amount);
  void UpdateLocalPosition();
  void UpdateSprite();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Vec2 OnBoard(Vec2 screen) const { return node().Parent()->FromScreen(screen); }

  bool dragged_ = false;
  Vec2 beginTouchPosition_{};
  Vec2 beginBarPos_{};
};

}  // namespace dozen::Klotski
