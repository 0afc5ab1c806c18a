// What changes from visit to visit, or drifts by: the figure's colours, the music and the menu's background.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace dozen::OneLine {

struct Theme {
  Color dotColor;          ///< The points and the head marker.
  Color drawingLineColor;  ///< The rubber band.
  Color lineColor;         ///< A way that has been passed in full.
};

/// Picks one of its themes as it is created.
class ThemeChanger : public Component {
 public:
  std::vector<Theme> themes;

  static const Theme& current();

 protected:
  void OnCreate() override;
};

/// Repeats a square picture over its node and moves it sideways.
class ScrollBackground : public Graphic {
 public:
  ScrollBackground(std::string_view picture, Color tint) : Graphic(tint), sprite_(LoadSprite(picture)) {}

  /// In widths of the picture a second.
  float scrollSpeed = 0;

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  Sprite sprite_;
};

namespace CUtils {
/// Plays the next of the three tracks; the first is chosen at random.
void ChangeGameMusic();
}  // namespace CUtils

}  // namespace dozen::OneLine
