// The pause menu's slide switches.
#pragma once

#include "engine/input.h"
#include "engine/node.h"

namespace dozen::blocks {

/// A knob that is tapped or dragged to the right for on. Its node's graphic is the track.
class ToggleButton : public Component, public PressHandler, public DragHandler {
 public:
  /// As far from the middle, when it is built, as it can go.
  Ref<Node> btnToggleGraphics;

  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  /// The setting that the switch stands for.
  virtual bool IsOn() const = 0;
  virtual void OnToggleStatusChanged(bool status) = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool KnobIsRight() const { return btnToggleGraphics->Position().x >= 0; }
  void SlideTo(bool right);

  float throw_ = 0;
};

class SoundButton : public ToggleButton {
 protected:
  bool IsOn() const override;
  void OnToggleStatusChanged(bool status) override;
};

class MusicButton : public ToggleButton {
 protected:
  bool IsOn() const override;
  void OnToggleStatusChanged(bool status) override;
};

/// On is the dark theme.
class ThemeButton : public ToggleButton {
 protected:
  bool IsOn() const override;
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace dozen::blocks
