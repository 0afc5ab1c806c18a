// A smooth stroke through points, with round ends and corners.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace dozen {

class Line : public Graphic {
 public:
  Line(Color color, float width, std::vector<Vec2> points = {})
      : Graphic(color), width(width), points(std::move(points)) {}

  float width;
  /// In the node's coordinates. A single point is a dot.
  std::vector<Vec2> points;

  void Paint(Painter& painter, const Rect& rect) override;
  bool StaysInRect() const override { return false; }
};

}  // namespace dozen
