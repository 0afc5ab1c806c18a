// The active nodes in drawing order, each with its place on the screen.
#pragma once

#include <vector>

#include "engine/node.h"

namespace dozen {

struct PlacedNode {
  Node* node = nullptr;
  Affine toScreen;
  Rect rect;  ///< In the node's own coordinates.
  Rect clip;  ///< On the screen.
  float alpha = 1;
  int order = Order::kWorld;
  bool interactable = true;
  bool hasOrder = false;  ///< Set by the node or an ancestor.

  /// Whether a pointer at a point of the screen is over the node.
  bool IsUnder(Vec2 screen) const;
};

class Flattener {
 public:
  /// `Drawing` keeps only the nodes that have something to show, and applies the controls' feedback.
  enum class Purpose { Drawing, Pointing };

  /// Back to front.
  static std::vector<PlacedNode> Flatten(Purpose purpose);

  static const std::vector<Graphic*>& GraphicsOf(const Node& node) { return node.graphics_; }
  static bool BlocksInput(const Node& node) { return node.blocksInput_; }
  static float HitMargin(const Node& node) { return node.hitMargin_; }

 private:
  static void Walk(Node& node, const PlacedNode& parent, Purpose purpose, std::vector<PlacedNode>& all);
};

}  // namespace dozen
