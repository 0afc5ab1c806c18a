/*
 * Answers which active colliders lie at a point, in a circle or in a box by measuring the gap to
 * each attached collider in turn. Every collider joins one shared list as it is attached, which is
 * what makes results come oldest first; searches drop the empty references. The fixed step runs
 * the same search around the collider itself and compares the result with the previous one to emit
 * the enter and exit signals.
 */
#include "engine/collider.h"

#include <algorithm>

#include "engine/statics.h"

namespace dozen {
namespace {

/// Neighbours on a grid share an edge; rounding must not make them overlap.
constexpr float kSkin = 1e-4f;

/// A box with round corners, which describes boxes, circles and points alike.
struct Area {
  Rect core;
  float radius = 0;
};

struct Colliders {
  std::vector<Ref<Collider>> oldestFirst;
};

Area AreaOf(const Collider& collider) {
  const Rect bounds = collider.WorldBounds();
  if (collider.shape == Collider::Shape::Box) return {bounds};
  // A circle is a core shrunk to its centre plus a radius of half the shorter side.
  return {Rect::Around(bounds.Centre(), {}), std::min(bounds.Size().x, bounds.Size().y) / 2};
}

/// The distance between two areas; below 0 when they overlap.
float Gap(const Area& a, const Area& b) {
  // Per axis, the space between the cores, negative where they overlap on that axis. Cores 0..2
  // and 3..5 in x on the same rows 0..2 give (1, -2): clamping leaves (1, 0), so the distance is
  // 1. If both are negative, the shallower overlap counts.
  const Vec2 apart = glm::max(a.core.min - b.core.max, b.core.min - a.core.max);
  const float widest = std::max(apart.x, apart.y);
  return (widest < 0 ? widest : glm::length(glm::max(apart, 0.f))) - a.radius - b.radius;
}

std::vector<Collider*> Within(const Area& area, float gap) {
  auto& all = Static<Colliders>().oldestFirst;
  std::erase_if(all, [](const Ref<Collider>& collider) { return !collider; });
  std::vector<Collider*> found;
  for (Collider* collider : all) {
    if (!collider->IsActiveAndEnabled() || collider->node().IsDestroyed()) continue;
    if (Gap(area, AreaOf(*collider)) <= gap) found.push_back(collider);
  }
  return found;
}

}  // namespace

Rect Collider::WorldBounds() const {
  return node().ToWorldMap().Bounds(size == Vec2{} ? node().LocalRect() : Rect::Around({}, size));
}

// A limit of 0 lets a point on the very edge hit, while the other searches need a real overlap.
std::vector<Collider*> Collider::AtPoint(Vec2 point) { return Within({{point, point}}, 0); }

std::vector<Collider*> Collider::InCircle(Vec2 centre, float radius) {
  return Within({{centre, centre}, radius}, -kSkin);
}

std::vector<Collider*> Collider::InBox(const Rect& box) { return Within({box}, -kSkin); }

void Collider::OnAttach() { Static<Colliders>().oldestFirst.emplace_back(*this); }

void Collider::OnFixedUpdate() {
  if (!reportsOverlaps) return;
  std::vector<Collider*> now = Within(AreaOf(*this), -kSkin);
  std::erase(now, this);
  // The new list is stored before any signal fires, so a handler that disables this collider
  // clears the current list and the loops still run on local copies.
  const std::vector<Ref<Collider>> before = std::exchange(touching_, {now.begin(), now.end()});

  for (Collider* other : before) {
    // A collider destroyed since the last step reads as empty here and gets no exit signal.
    if (other && std::ranges::find(now, other) == now.end()) onExit.Emit(*other);
  }
  for (Collider* other : now) {
    if (std::ranges::find(before, other, &Ref<Collider>::Get) == before.end()) onEnter.Emit(*other);
  }
}

}  // namespace dozen
