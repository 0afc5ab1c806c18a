// The screen, and the orthographic camera through which it shows the world.
#pragma once

#include "engine/node.h"
#include "platform/bitmap.h"

namespace dozen {

/// Its size is fixed for the run, however the window is resized.
namespace Screen {

Vec2 Size();
/// Height over width.
float Ratio();
/// What is on the screen now, `zoom` times as large.
platform::Bitmap Capture(float zoom = 1);

}  // namespace Screen

/// Looks at its node's position. The one added last is in use; with none, world and screen coincide.
class Camera : public Component {
 public:
  explicit Camera(float halfHeight) : orthographicSize(halfHeight) {}

  /// Half the height of the view, in world units.
  float orthographicSize;

  /// Widens the view, where the screen is too narrow to show `width` world units.
  void ShowAtLeastWidth(float width);

  static Camera* Main();
  static Affine WorldToScreenMap();
  static Vec2 WorldToScreen(Vec2 world) { return WorldToScreenMap() * world; }
  static Vec2 ScreenToWorld(Vec2 screen) { return WorldToScreenMap().Inverse() * screen; }

 protected:
  void OnAttach() override;
};

}  // namespace dozen
