// How a window slides in and out, over a layer that dims what lies behind.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/node.h"

namespace dozen::blocks {

/// All of it runs in real time.
class WindowTransition : public Component {
 public:
  static constexpr float kLeavingSeconds = 0.5f;

  bool doAnimateOnLoad = true, doAnimateOnDestroy = true;
  bool doFadeInBackLayOnLoad = true, doFadeOutBacklayOnDestroy = true;
  Ref<Graphic> BackLay;
  /// It rests in the middle.
  Ref<Node> WindowContent;
  float TransitionDuration = 0.35f;

  /// In from the left.
  void OnWindowAdded();
  /// Out to the right, taking no more presses; the window is then destroyed.
  void OnWindowRemove();

  // The other way about, over a lighter layer. They destroy nothing.
  void AnimateWindowOnLoad();
  void AnimateWindowOnDestroy();

 private:
  void Enter(float fromX, float dimming);
  /// False when there is nothing to animate.
  bool Leave(float toX);
  void FadeBackLay(float alpha);
};

/// Both return false for a window that has no transition.
namespace ExtentionMethods {
bool OnWindowLoad(Node& target);
bool OnWindowRemove(Node& target);
}  // namespace ExtentionMethods

}  // namespace dozen::blocks
