// How one screen gives way to another: the panels slide past each other, and scenes change behind a mask.
#pragma once

#include "engine/tween.h"

namespace dozen::shikaku {

/// Where a panel rests, in screen widths from the middle.
enum class Side { Left = -1, InView = 0, Right = 1 };

// `panel` is a canvas, or fills one.
void Put(Node& panel, Side side);
/// Takes over from a slide that is under way.
Tween Slide(Node& panel, Side side);

/// Gives its node the child "mask", black over the whole screen and at first inactive.
class Fade : public Component {
 public:
  /// Does nothing while the mask shows.
  void ToBlackAndLoad(const char* scene);
  void FromBlack();

 protected:
  void OnAttach() override;

 private:
  Ref<Node> mask_;
};

}  // namespace dozen::shikaku
