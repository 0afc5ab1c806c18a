// The pulse on the line's head, and on every point of a solved figure.
#pragma once

#include "engine/graphics/graphic.h"

namespace dozen::OneLine {

/// Swells and fades its node's graphic, over and over.
class DotAnimation : public Component {
 public:
  static constexpr float startScale = 0.6f;
  float targetScale = 2;
  float scalingSpeed = 1.5f;  ///< A second.

  /// Starts the pulse afresh at a position of the scene, or hides it.
  void setEnableAtPosition(Vec2 pos, bool enable);
  void changeAlpha(float alpha);

 protected:
  void OnUpdate() override;

 private:
  bool isEnabled_ = false;
  float scale_ = startScale;
};

}  // namespace dozen::OneLine
