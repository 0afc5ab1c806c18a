// The camera over the well. It opens close up, and moves back to show the whole well once play begins.
#pragma once

#include <functional>

#include "engine/camera.h"
#include "engine/tween.h"

namespace dozen::Stackwell {

class CameraManager : public Component {
 public:
  /// Its size as the scene opens.
  static constexpr float _mainMenuSize = 13.5f;

  Ref<Camera> main;
  /// More on a tall phone, as set by `ZoomIn`.
  float _inGameSize = 15;

  /// Moves back to the playing size, in game time so not while the game is paused, and then calls `then`; at
  /// once when the camera is there already.
  void ZoomIn(std::function<void()> then);

 private:
  Tween zoom_;
};

}  // namespace dozen::Stackwell
