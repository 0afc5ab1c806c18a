// The pause in input that follows a window's closing, and news of every touch.
#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/signal.h"
#include "engine/statics.h"

namespace dozen::blocks {

class InputManager : public Component, public Singleton<InputManager> {
 public:
  /// With the position on the screen. The mouse counts as a finger.
  Signal<Vec2> OnTouchDownEvent, OnTouchUpEvent;

  bool isTouchAvailable() const { return !pause_.IsRunning(); }
  /// No control takes a press for `delay` seconds from now.
  void DisableTouchForDelay(float delay);

 protected:
  void OnCreate() override { BecomeInstance(); }
  void OnUpdate() override;

 private:
  RunningRoutine pause_;
};

}  // namespace dozen::blocks
