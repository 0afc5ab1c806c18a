// The level selection of the current mode and world.
#pragma once

#include "engine/ui/scroll_view.h"
#include "kit/base_controller.h"
#include "style/displays.h"

namespace dozen::Wendary {

/// Opens the list with the next level to solve in view.
class SelectLevelControler : public kit::BaseController {
 public:
  /// What the list is scaled to on a very tall screen.
  static constexpr float kTallListScale = 0.9f;

  Ref<ScrollView> scrollRect;
  /// The parent of the level buttons.
  Ref<Node> scrollContent;

 protected:
  void OnStart() override;
};

/// Goes beside a `LevelTile`. Its level is its place among its siblings.
class LevelButton : public Component {
 public:
  void OnClick();

 protected:
  void OnStart() override;

 private:
  int level_ = 0;
};

/// Gives its node's label the current world's name.
class ModeText : public Component {
 protected:
  void OnStart() override;
};

}  // namespace dozen::Wendary
