#include "engine/graphics/panel.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace dozen {
namespace {

constexpr float kLipShade = 0.24f;

}  // namespace

void Panel::Paint(Painter& painter, const Rect& rect) {
  const Color bottom = bottomColor.value_or(color);
  const Rect face{{rect.min.x, rect.min.y + lip}, rect.max};
  const float corner = std::min({radius, face.Size().x / 2, face.Size().y / 2});
  if (lip > 0) {
    // Only as tall as it takes to show under the face's corners.
    const Color edge = bottom.Darker(kLipShade);
    painter.RoundedRect({rect.min, {rect.max.x, face.min.y + 2 * corner}}, corner, edge, edge);
  }
  painter.RoundedRect(face, corner, color.Lighter(sheen), bottom, stroke);
}

}  // namespace dozen
