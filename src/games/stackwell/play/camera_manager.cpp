/*
 * Eases the camera's orthographic size to the playing size over one second and then runs the
 * callback.
 */
#include "games/stackwell/play/camera_manager.h"

namespace dozen::Stackwell {

void CameraManager::ZoomIn(std::function<void()> then) {
  constexpr float kTallScreen = 2.1f;
  if (Screen::Ratio() > kTallScreen) _inGameSize = 17;

  // A zoom still under way is stopped first, or two tweens would set the size in turn.
  zoom_.Kill();
  if (main->orthographicSize == _inGameSize) return then();
  zoom_ = tween::Value(*this, main->orthographicSize, _inGameSize, 1,
                       [this](float size) { main->orthographicSize = size; })
              .SetEase(Ease::OutCubic)
              .OnComplete(std::move(then));
}

}  // namespace dozen::Stackwell
