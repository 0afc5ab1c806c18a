/*
 * Works out a canvas's scale from the screen size and its reference size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"

namespace dozen {

float Canvas::ScaleFactor() const {
  const Vec2 scale = Screen::Size() / referenceSize;
  if (!matchWidthOrHeight) return std::min(scale.x, scale.y);
  // A weighted geometric mean: scales of 1 and 4 at 0.5 give 2.
  return std::pow(scale.x, 1 - *matchWidthOrHeight) * std::pow(scale.y, *matchWidthOrHeight);
}

}  // namespace dozen
