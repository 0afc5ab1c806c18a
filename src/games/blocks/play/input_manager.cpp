/*
 * Holds input events back for a while, and passes each frame's touches on as signals.
 */
#include "games/blocks/play/input_manager.h"

#include "engine/input.h"

namespace dozen::blocks {

void InputManager::DisableTouchForDelay(float delay) {
  Input::SetEventsEnabled(false);
  // Stopped first, so an earlier pause can't switch events on before this one ends.
  pause_.Stop();
  pause_ = After(delay, [] { Input::SetEventsEnabled(true); });
}

void InputManager::OnUpdate() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.began) OnTouchDownEvent.Emit(touch.position);
    if (touch.ended) OnTouchUpEvent.Emit(touch.position);
  }
}

}  // namespace dozen::blocks
