// The things that a tween can move.
#include <cmath>

#include "engine/graphics/graphic.h"
#include "engine/internal/timeline.h"

namespace dozen::tween {
namespace {

// `measure` is stored, not called, so what it reads from the node is read when the motion begins
// and not when the tween is made.
Tween Start(const Tracked& owner, float seconds, std::function<Motion()> measure) {
  return StartTimeline({.owner = owner, .measure = std::move(measure), .duration = seconds});
}

/// Lands on `to` exactly, whatever rounding does on the way.
template <class T, class Setter>
Motion Between(T from, T to, Setter set) {
  // The first value is the distance to cover, such as 5 from {0, 0} to {3, 4}. The lambda holds
  // copies of both ends and so does not depend on where the node is by then.
  return {glm::distance(from, to), [=](float eased) { set(eased == 1 ? to : Lerp(from, to, eased)); }};
}

Motion Moving(Node& node, Vec2 to) {
  return Between(node.Position(), to, [&node](Vec2 position) { node.SetPosition(position); });
}

// Angles are treated as plain numbers without wrapping: from 350 to 10 is a turn of 340 degrees
// backwards, not 20 forwards.
Motion Turning(Node& node, float to) {
  return Between(node.Rotation(), to, [&node](float degrees) { node.SetRotation(degrees); });
}

// Walks the legs and uses up `distance` on the way. Through {0, 0}, {3, 0}, {3, 4} a distance of 5
// leaves 2 after the first leg, which is half of the second: {3, 2}.
Vec2 PointAlong(const std::vector<Vec2>& points, float distance) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float leg = glm::distance(points[i - 1], points[i]);
    // An ease that dips below zero gives a negative distance, which is less than even an empty
    // leg; the second test keeps that from dividing by zero.
    if (distance < leg && leg > 0) return Lerp(points[i - 1], points[i], distance / leg);
    distance -= leg;
  }
  // Reached when rounding or an ease that overshoots leads past the end, so the node waits at the
  // last point. `points` must not be empty.
  return points.back();
}

// Putting the node's position in front also means that the way has at least one point, which
// PointAlong and Following rely on.
std::vector<Vec2> WayFrom(const Node& node, std::vector<Vec2> positions) {
  positions.insert(positions.begin(), node.Position());
  return positions;
}

/// Short legs along the Catmull-Rom spline through `points`.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  constexpr int kLegsPerSpan = 12;
  const int last = std::ssize(points) - 1;
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec2> curve;
  for (int span = 0; span < last; ++span) {
    // The span runs from `b` to `c`, while `a` and `d` bend it. Clamping repeats the end points
    // where a neighbour is lacking, so in the first span `a` equals `b`.
    const Vec2 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    for (int leg = 0; leg < kLegsPerSpan; ++leg) {
      const float t = static_cast<float>(leg) / kLegsPerSpan;
      // At t = 0 this is `b` and at t = 1 it would be `c`. The legs stop short of 1 because the
      // next span starts with that point.
      curve.push_back(b +
                      t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // The last span has no successor to add its end. Three points give 2 * 12 + 1 = 25.
  curve.push_back(points.back());
  return curve;
}

// The length is summed once and the eased share of it is the distance travelled, so long and short
// legs are crossed at the same pace.
Motion Following(Node& node, const std::vector<Vec2>& way) {
  float length = 0;
  for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
  return {length, [&node, way, length](float eased) {
            node.SetPosition(eased == 1 ? way.back() : PointAlong(way, eased * length));
          }};
}

}  // namespace

Tween MoveTo(Node& node, Vec2 position, float seconds) {
  return Start(node, seconds, [&node, position] { return Moving(node, position); });
}

Tween MoveBy(Node& node, Vec2 amount, float seconds) {
  // The target is worked out together with the start, so the amount counts from where the node is
  // once the delay is over.
  return Start(node, seconds, [&node, amount] { return Moving(node, node.Position() + amount); });
}

Tween MoveToWorld(Node& node, Vec2 world, float seconds) {
  return Start(node, seconds, [&node, world] {
    return Between(node.WorldPosition(), world, [&node](Vec2 position) { node.SetWorldPosition(position); });
  });
}

Tween MoveAlong(Node& node, std::vector<Vec2> positions, float seconds) {
  return Start(node, seconds, [&node, positions = std::move(positions)] {
    // WayFrom gets a copy of `positions`, which leaves the stored points whole if the lambda is
    // called again.
    return Following(node, WayFrom(node, positions));
  });
}

Tween MoveThrough(Node& node, std::vector<Vec2> positions, float seconds) {
  return Start(node, seconds, [&node, positions = std::move(positions)] {
    return Following(node, Smoothed(WayFrom(node, positions)));
  });
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds) {
  return Start(node, seconds, [&node, scale] {
    return Between(node.Scale(), scale, [&node](Vec2 value) { node.SetScale(value); });
  });
}

Tween ScaleTo(Node& node, float scale, float seconds) { return ScaleTo(node, Vec2(scale), seconds); }

Tween RotateTo(Node& node, float degrees, float seconds) {
  return Start(node, seconds, [&node, degrees] { return Turning(node, degrees); });
}

Tween RotateBy(Node& node, float degrees, float seconds) {
  return Start(node, seconds, [&node, degrees] { return Turning(node, node.Rotation() + degrees); });
}

Tween SizeTo(Node& node, Vec2 size, float seconds) {
  return Start(node, seconds, [&node, size] {
    // Along a stretched axis `Size` includes the parent's share, which `SetSize` does not.
    const Vec2 whole = node.Size();
    // Must follow the reading of `whole`, because it shrinks the node. If the size reads 250 and
    // still 200 after SetSize(0), the tween starts from 50. The node stays at 0 until the motion
    // first sets a value.
    const Vec2 parentsShare = node.SetSize(0).Size();
    return Between(whole - parentsShare, size, [&node](Vec2 value) { node.SetSize(value); });
  });
}

Tween FadeTo(Node& node, float alpha, float seconds) {
  return Start(node, seconds, [&node, alpha] {
    return Between(node.Alpha(), alpha, [&node](float value) { node.SetAlpha(value); });
  });
}

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  return Start(graphic, seconds, [&graphic, color] {
    // A colour has no distance to measure, so the length is a fixed 1. `from` is read when the
    // motion is measured.
    return Motion{1, [&graphic, color, from = graphic.color](float eased) {
                    graphic.color = eased == 1 ? color : from.MixedWith(color, eased);
                  }};
  });
}

Tween Value(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // The start is given by the caller and not read from anything, so a delay does not change it.
  return Start(owner, seconds, [from, to, apply = std::move(apply)] { return Between(from, to, apply); });
}

// Has nothing to measure itself; Then, With, ThenWait and ThenCall add its steps.
Tween Sequence(const Tracked& owner) { return StartTimeline({.owner = owner}); }

}  // namespace dozen::tween
