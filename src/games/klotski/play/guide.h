// The line under the board: how to play on the very first level, or that a level could not be loaded.
#pragma once

#include "games/klotski/play/bar_region.h"

namespace dozen::Klotski {

class Guide : public Component {
 public:
  Ref<BarRegion> board;
  Ref<Text> sentence;
  /// A child of the board. It keeps out of sight under a dialog.
  Ref<Node> hand;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnLoaded(bool playable);
  void PointAtNextMove();

  bool pointing_ = false;
};

}  // namespace dozen::Klotski
