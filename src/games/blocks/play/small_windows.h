// The windows that ask one question.
#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/button.h"

namespace dozen::blocks {

/// A message with two buttons, both of which close it.
class CommonDialog : public Component {
 public:
  Ref<Text> MessageText;

  virtual void OnOkButtonPressed() { OnCloseButtonPressed(); }
  void OnCloseButtonPressed();
};

/// Coins are sold on the hub alone; this window only tells of them.
using Store = CommonDialog;

/// OK quits the app.
class QuitconfirmGame : public CommonDialog {
 public:
  void OnOkButtonPressed() override;
};

/// OK discards the game and leaves for the hub. The game is paused meanwhile.
class QuitconfirmPlay : public CommonDialog {
 public:
  void OnOkButtonPressed() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// OK opens the rating link.
class ReviewDailogue : public CommonDialog {
 public:
  void OnOkButtonPressed() override;
};

/// Has a button open the rating link.
class RateButton : public Component {
 public:
  Ref<Button> btnRate;

 protected:
  void OnStart() override;
};

}  // namespace dozen::blocks
