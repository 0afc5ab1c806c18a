// Turns keys, swipes, taps and the on-screen buttons into moves of the falling piece.
#pragma once

#include <map>

#include "engine/input.h"
#include "games/stackwell/play/game_manager.h"
#include "games/stackwell/play/ui_manager.h"

namespace dozen::Stackwell {

enum class InputMethod { KeyboardInput, MouseInput, TouchInput, ButtonInput };

class PlayerInputManager : public Component {
 public:
  Ref<GameManager> game;
  Ref<UIManager> ui;
  /// With the mouse, the keys work too.
  InputMethod inputType = InputMethod::KeyboardInput;
  /// A press that lasts longer is a swipe; a shorter one is a tap.
  float tapInterval = 0.13f;

  // The on-screen buttons, which work with every method and also during a fast fall.
  void LeftButtonInput() { Move(-1); }
  void RightButtonInput() { Move(1); }
  void TurnButtonInput() { Turn(false); }
  void DownButtonInput();
  /// Pauses without saving; the P key with the keyboard or the mouse.
  void GoBack();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Press {
    Vec2 position;
    double time;
  };

  /// Null when no piece is falling.
  ShapeMovementController* Falling() const;
  bool ReadsKeys() const {
    return inputType == InputMethod::KeyboardInput || inputType == InputMethod::MouseInput;
  }
  void Move(int direction) const;
  void Turn(bool isCw) const;
  void KeyboardInput();
  void Follow(const Touch& touch);
  void Swipe(Vec2 movement);
  void TakeScreenshot();

  /// From each new piece until the player sends it down.
  bool isActive_ = false;
  std::map<int, Press> presses_;  ///< By finger.
};

}  // namespace dozen::Stackwell
