// The world selection of the current mode.
#pragma once

#include "engine/statics.h"
#include "kit/base_controller.h"
#include "style/displays.h"

namespace dozen::Wendary {

/// Slides the worlds in from the right, one after another.
class WorldController : public kit::BaseController, public Singleton<WorldController> {
 public:
  Ref<Node> rootCanvas;
  /// The parent of the world buttons.
  Ref<Node> scrollContent;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Routine BringWorldsIn();
};

/// A world's button. Its world is its place among its siblings.
class WorldItem : public Component {
 public:
  Ref<Node> lockedImage;
  Ref<Text> progress;
  Ref<style::ProgressBar> progressBar;
  /// In place of the bar, says what opens the world.
  Ref<Node> lockedText;

  void OnClick();

 protected:
  void OnStart() override;

 private:
  int world_ = 0;
  bool isUnlocked_ = false;
};

}  // namespace dozen::Wendary
