// Asks whether to use a tip, and counts down to the next one when none is left.
#pragma once

#include "engine/node.h"

namespace dozen::shikaku {

/// Its node covers the screen and is inactive until first opened. It holds "shade" and the box "bg", which
/// waits off the screen.
class TipPanel : public Component {
 public:
  void showTipPanel();
  void yesHandler();
  void noHandler();

 protected:
  void OnUpdate() override;

 private:
  void Show();
  void Hide();
  void showTip();
  void UpdateButtons();

  bool isShowed_ = false;
  bool canShow_ = true;
  /// Frames since the last look at the clock.
  int n_ = 0;
};

}  // namespace dozen::shikaku
