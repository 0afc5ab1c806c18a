// Hit tests in the world: shapes that can be found at a point, and that notice one another.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/signal.h"

namespace dozen {

/// The upright box around its node's rectangle, or the largest circle in that. Shapes that only touch do not
/// overlap.
class Collider : public Component {
 public:
  enum class Shape { Box, Circle };
  explicit Collider(Shape shape = Shape::Box) : shape(shape) {}

  Shape shape;
  /// When not zero, used in place of the node's size.
  Vec2 size{};

  /// Whether the two signals fire; they are checked at each fixed step.
  bool reportsOverlaps = false;
  Signal<Collider&> onEnter;
  Signal<Collider&> onExit;

  Rect WorldBounds() const;

  // The active colliders, oldest first, at a place in the world.
  static std::vector<Collider*> AtPoint(Vec2 point);
  static std::vector<Collider*> InCircle(Vec2 centre, float radius);
  static std::vector<Collider*> InBox(const Rect& box);

 protected:
  void OnAttach() override;
  void OnFixedUpdate() override;
  void OnDisable() override { touching_.clear(); }

 private:
  std::vector<Ref<Collider>> touching_;
};

}  // namespace dozen
