/*
 * Maps a pointer's x along the track to a value, clamped before the comparison, so dragging on
 * past an end reports no change.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace dozen {

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  onShow.Emit(value_);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Rect track = node().LocalRect();
  const float before = value_;
  SetValue((node().FromScreen(event.position).x - track.min.x) / track.Size().x);
  if (value_ != before) onValueChanged.Emit(value_);
}

}  // namespace dozen
