// One button of the level list.
#pragma once

#include "style/displays.h"

namespace dozen::Kelvaro {

class BtnChooseLevel : public Component {
 public:
  Ref<style::LevelTile> tile;
  Ref<Node> passedStar;

  /// Its label, as a number.
  int Number() const;
  /// Shows the level's stored status; with the debug flag set, every level looks passed.
  void ShowStatus();
};

}  // namespace dozen::Kelvaro
