// Lays a subtree out on the screen, in units of its own.
#pragma once

#include <optional>

#include "engine/node.h"

namespace dozen {

/// Its node covers the screen, whatever its parent is, so canvases of different units can nest. The node's
/// own position and scale apply on top, about the screen's centre.
class Canvas : public Component {
 public:
  explicit Canvas(Vec2 referenceSize, std::optional<float> match = {})
      : referenceSize(referenceSize), matchWidthOrHeight(match) {}

  Vec2 referenceSize;
  /// 0 keeps the reference width, 1 the reference height, and values between blend the two. With none, the
  /// canvas is at least the reference size both ways.
  std::optional<float> matchWidthOrHeight;

  /// Screen units to one of the canvas.
  float ScaleFactor() const;

 protected:
  void OnAttach() override { node().canvas_ = this; }
};

}  // namespace dozen
