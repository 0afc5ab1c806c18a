/*
 * Turns pointer events into hold, click and toggle signals, and eases a press depth, `dip_`, from
 * frame to frame for the node's scale.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/clock.h"

namespace dozen {
namespace {

constexpr float kDipSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowFeedback();
}

void Button::OnPointerDown(const PointerEvent&) {
  // Signals only a change, so a second press without a release between them is not reported.
  if (!std::exchange(pressed_, true)) onHold.Emit(true);
}

void Button::OnPointerUp(const PointerEvent&) {
  if (std::exchange(pressed_, false)) onHold.Emit(false);
}

void Button::OnPointerClick(const PointerEvent&) { onClick.Emit(); }

void Button::OnUpdate() {
  if (!pressed_ && dip_ == 0) return;
  // A frame of 0.01 seconds adds 0.2 while pressed and takes off about 0.083 after release.
  dip_ = std::clamp(dip_ + Time::RealDelta() / (pressed_ ? kDipSeconds : -kRiseSeconds), 0.f, 1.f);
  ShowFeedback();
}

void Button::OnDisable() {
  // Ends a hold that is under way, so listeners that got true also get false.
  OnPointerUp({});
  dip_ = 0;
  ShowFeedback();
}

void Button::ShowFeedback() {
  node().SetFeedback(Lerp(1.f, pressedScale, dip_), interactable_ ? 1 : disabledAlpha);
}

void Toggle::SetOn(bool on) {
  on_ = on;
  onShow.Emit(on_, false);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  // Flipped before the signals, so their listeners already read the new value from IsOn.
  on_ = !on_;
  onShow.Emit(on_, true);
  onValueChanged.Emit(on_);
  Button::OnPointerClick(event);
}

}  // namespace dozen
