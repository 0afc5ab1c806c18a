// Controls that act on release, dip while pressed and dim while they cannot be used.
#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace dozen {

class Button : public Component, public PressHandler {
 public:
  Signal<> onClick;
  /// Fires with true as a finger goes down and false as it lets go, for controls that act while held.
  Signal<bool> onHold;

  float pressedScale = 0.93f;
  float disabledAlpha = 0.45f;

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  bool AcceptsPress() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ShowFeedback();

  bool interactable_ = true;
  bool pressed_ = false;
  float dip_ = 0;
};

/// A button that flips between on and off.
class Toggle : public Button {
 public:
  Signal<bool> onValueChanged;
  /// For the toggle's look: fires on every setting, with whether the change should be animated.
  Signal<bool, bool> onShow;

  bool IsOn() const { return on_; }
  /// Shows a value without telling `onValueChanged`.
  void SetOn(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool on_ = false;
};

}  // namespace dozen
