// A value from 0 to 1, set by pressing or dragging along the node's width.
#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace dozen {

class Slider : public Component, public PressHandler, public DragHandler {
 public:
  Signal<float> onValueChanged;
  /// For the slider's look: fires on every setting.
  Signal<float> onShow;

  float Value() const { return value_; }
  /// Shows a value without telling `onValueChanged`.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 private:
  float value_ = 0;
};

}  // namespace dozen
