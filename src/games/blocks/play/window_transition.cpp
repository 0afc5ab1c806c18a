/*
 * Slides a window's content between the middle and a point offstage while the layer behind it
 * fades. Both ways in share Enter and both ways out share Leave, which differ only in side and
 * dimming. The ExtentionMethods functions look the component up on a node and tell the caller
 * whether there was one.
 */
#include "games/blocks/play/window_transition.h"

#include "engine/tween.h"

namespace dozen::blocks {
namespace {

constexpr float kOffstageX = 600;
constexpr float kDimming = 0.7f, kLightDimming = 0.5f;

}  // namespace

void WindowTransition::OnWindowAdded() { Enter(-kOffstageX, kDimming); }

void WindowTransition::OnWindowRemove() {
  node().SetInteractable(false);
  if (Leave(kOffstageX)) {
    // The node has to outlive the slide, so the wait is the slide's own length. The layer fades
    // over TransitionDuration, and one longer than this wait would be cut short.
    node().DestroyAfter(kLeavingSeconds);
  } else {
    node().Destroy();
  }
}

void WindowTransition::AnimateWindowOnLoad() { Enter(kOffstageX, kLightDimming); }

void WindowTransition::AnimateWindowOnDestroy() { Leave(-kOffstageX); }

void WindowTransition::Enter(float fromX, float dimming) {
  if (doAnimateOnLoad && WindowContent) {
    // SetX puts the content offstage first, and the empty target is the middle.
    tween::MoveTo(WindowContent->SetX(fromX), {}, TransitionDuration).SetEase(Ease::OutBack).InRealTime();
  }
  if (doFadeInBackLayOnLoad && BackLay) {
    // FadeBackLay starts from the present alpha, so it must be cleared before the call.
    BackLay->color.a = 0;
    FadeBackLay(dimming);
  }
}

bool WindowTransition::Leave(float toX) {
  const bool slides = doAnimateOnDestroy && WindowContent, fades = doFadeOutBacklayOnDestroy && BackLay;
  if (slides) {
    // A window closed while still entering would otherwise have two tweens moving it.
    tween::KillAll(*WindowContent);
    tween::MoveTo(*WindowContent, {toX, 0}, kLeavingSeconds).SetEase(Ease::InBack).InRealTime();
    // A tablet is so wide that the slide ends with the window's edge still in view.
    tween::FadeTo(*WindowContent, 0, kLeavingSeconds).SetEase(Ease::InExpo).InRealTime();
  }
  if (fades) FadeBackLay(0);
  return slides || fades;
}

void WindowTransition::FadeBackLay(float alpha) {
  tween::KillAll(*BackLay);
  // Only the alpha differs in the target, so the layer keeps its hue.
  tween::ColorTo(*BackLay, BackLay->color.WithAlpha(alpha), TransitionDuration)
      .SetEase(Ease::OutExpo)
      .InRealTime();
}

bool ExtentionMethods::OnWindowLoad(Node& target) {
  auto* transition = target.TryGet<WindowTransition>();
  if (transition) transition->OnWindowAdded();
  return transition != nullptr;
}

bool ExtentionMethods::OnWindowRemove(Node& target) {
  auto* transition = target.TryGet<WindowTransition>();
  if (transition) transition->OnWindowRemove();
  return transition != nullptr;
}

}  // namespace dozen::blocks
