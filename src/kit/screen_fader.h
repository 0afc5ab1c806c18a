// Covers the screen for a change of scene.
#pragma once

#include <functional>
#include <string>

#include "engine/animator.h"
#include "engine/node.h"
#include "engine/statics.h"

namespace dozen::kit {

/// Runs in real time and keeps the pointer from the screen while it shows. It fades in by itself when a scene
/// has loaded, and also when none comes.
class ScreenFader : public Component, public Singleton<ScreenFader> {
 public:
  static constexpr float kDuration = 0.37f;

  static bool IsFading();

  /// Ignored while the screen is already on its way out, so that the first choice holds.
  void FadeOut(std::function<void()> onComplete = {});
  void FadeIn(std::function<void()> onComplete = {});
  void GotoScene(int sceneIndex);
  void GotoScene(std::string scene);

 protected:
  void OnAttach() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine Cover(std::function<void()> onComplete);
  Routine Uncover(std::function<void()> onComplete);
  bool IsOut() const;

  Ref<Node> image_;
  Ref<Animator> animator_;
  RunningRoutine fade_;
};

}  // namespace dozen::kit
