// Points, rectangles and affine maps. Everywhere in the engine x runs right, y runs up and angles are
// degrees, anticlockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace dozen {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

/// The unit vector at `degrees` from the x axis.
Vec2 Direction(float degrees);

/// The angle of `vector` from the x axis, from -180 to 180.
float AngleOf(Vec2 vector);

template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
  return from + (to - from) * amount;
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  /// The point at `fraction` of the way from `min` to `max` on each axis.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool operator==(const Rect&) const = default;
};

/// Maps one coordinate system into another; `a * b` applies `b` first.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Affine From(Vec2 position, Vec2 scale, float degrees = 0);

  Vec2 operator*(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Affine operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            *this * inner.origin};
  }

  /// A map that squashes everything flat has no inverse, and gives one that lands far from anything.
  Affine Inverse() const;
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  /// The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace dozen
