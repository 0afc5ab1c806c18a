// What follows a solved level: on to the next, the same again, or back to the grid.
#pragma once

#include "engine/node.h"

namespace dozen::shikaku {

/// Its node is inactive until the win, and holds the box "bg". The buttons act only while the box is at rest.
class WinPanel : public Component {
 public:
  void showHidePanel();

  void OnContinueEventHandler();
  void OnRetryEventHandler();
  void OnBackHandler();

 protected:
  void OnEnable() override;

 private:
  bool IsAtRest() const { return isShowed_ && canShow_; }
  void OnHidden();
  Routine LeaveNextFrame();

  bool isShowed_ = false;
  bool canShow_ = true;
};

}  // namespace dozen::shikaku
