// A level's button on the level screen, with a preview of its bars.
#pragma once

#include "engine/ui/button.h"
#include "style/displays.h"

namespace dozen::Klotski {

/// Its level is its place among its siblings.
class LevelButton : public Component {
 public:
  static constexpr int kPreviewSide = 78;

  Ref<Button> button;
  Ref<Text> number;
  Ref<style::StarRow> stars;
  /// In place of the stars, on a locked level and on the newest one.
  Ref<Node> lock, play;
  Ref<Panel> background;
  Color passLevelColor, currentLevelColor;
  /// The preview's parent; its origin is the preview's lower left corner.
  Ref<Node> frameRegion;

  void OnClick();

 protected:
  void OnStart() override;

 private:
  void ShowPreview(int world);

  int level_ = 0;
};

}  // namespace dozen::Klotski
