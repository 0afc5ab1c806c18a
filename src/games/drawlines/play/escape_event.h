// A scene's back key, and the panel of exit buttons.
#pragma once

#include <string>

#include "engine/animator.h"

namespace dozen::DrawLines {

class EscapeEvent : public Component {
 public:
  /// Where the back key leads, unless it leaves the application.
  std::string sceneName;
  bool leaveTheApplication = false;
  /// Of the button panel, with the states "Show" and "Hide".
  Ref<Animator> anim;

  /// The back key.
  void OnClick();

  /// Only for a player who passes the store-account gate.
  void ShowBtns();
  void HideBtns();
  bool isAllbtnShow() const { return isAllbtnShow_; }

 protected:
  void OnUpdate() override;

 private:
  bool isAllbtnShow_ = false;
};

}  // namespace dozen::DrawLines
