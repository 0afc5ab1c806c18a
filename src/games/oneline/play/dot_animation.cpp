/*
 * Drives size and opacity from one number, scale_, which grows each frame and jumps back to
 * startScale once past targetScale.
 */
#include "games/oneline/play/dot_animation.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/node.h"
#include "games/oneline/play/scenery.h"

namespace dozen::OneLine {

void DotAnimation::setEnableAtPosition(Vec2 pos, bool enable) {
  isEnabled_ = enable;
  scale_ = startScale;
  node().SetPosition(pos).SetScale(scale_).Get<Graphic>().color = ThemeChanger::current().dotColor;
  changeAlpha(enable ? 1 : 0);
}

void DotAnimation::changeAlpha(float alpha) { node().SetAlpha(std::clamp(alpha, 0.f, 1.f)); }

void DotAnimation::OnUpdate() {
  if (!isEnabled_) return;
  scale_ += Time::Delta() * scalingSpeed;
  if (scale_ > targetScale) scale_ = startScale;
  // With a target of 2, scales up to 1 are clamped to full opacity; 1.5 gives 0.5, and 2 gives 0.
  changeAlpha(targetScale - scale_);
  node().SetScale(scale_);
}

}  // namespace dozen::OneLine
