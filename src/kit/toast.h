// Short messages near the bottom of the screen, one after another.
#pragma once

#include <deque>
#include <string>

#include "engine/node.h"
#include "engine/signal.h"
#include "engine/statics.h"

namespace dozen::kit {

class Toast : public Component, public Singleton<Toast> {
 public:
  struct AToast {
    std::string msg;
    float time;
  };

  Ref<Node> backgroundTransform, messageTransform;
  /// Fires with true as a message shows, and with false as it begins to go.
  Signal<bool> onShown;

  /// Queues a message on the scene's toast, to be shown for `time` seconds.
  static void ShowMessage(std::string msg, float time = 1.5f);
  bool IsShowing() const { return isShowing_; }
  /// Ends the message that is showing.
  void Hide();

 protected:
  void OnCreate() override;

 private:
  void ShowOldestToast();
  Routine Show(AToast toast);
  Routine MakeWayForNext();
  void SetShown(bool shown);
  void SetChildrenActive(bool active);

  std::deque<AToast> queue_;
  bool isShowing_ = false;
  RunningRoutine showing_;
};

void BuildToast(Node& root);

}  // namespace dozen::kit
