/*
 * Converts between angles and vectors, and builds, inverts and applies affine maps.
 */
#include "engine/geometry.h"

#include <cmath>

namespace dozen {

Vec2 Direction(float degrees) { return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)}; }

float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * 180 / kPi; }

Affine Affine::From(Vec2 position, Vec2 scale, float degrees) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Affine Affine::Inverse() const {
  constexpr float kFarAway = 1e7f;
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The origin is still zero here, so the product applies only the inverted axes.
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Summing absolute extents covers any rotation: a 4 by 2 box turned 90 degrees becomes 2 by 4.
  return Rect::Around(*this * rect.Centre(), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

}  // namespace dozen
