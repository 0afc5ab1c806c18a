// The base of everything that is drawn.
#pragma once

#include "engine/color.h"
#include "engine/node.h"

namespace dozen {

class Painter;

/// Draws in its node's coordinates, while it is enabled. A node's graphics draw in the order of their adding.
class Graphic : public Component {
 public:
  explicit Graphic(Color color = kWhite) : color(color) {}

  Color color;

  /// `rect` is the node's `LocalRect`.
  virtual void Paint(Painter& painter, const Rect& rect) = 0;

  /// False for a graphic that paints well outside its node's rectangle, and so must never be culled.
  virtual bool StaysInRect() const { return true; }

 private:
  friend class Renderer;
  Vec2 lastPixelSize_{};
};

}  // namespace dozen
