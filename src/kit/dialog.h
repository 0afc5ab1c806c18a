// The base of every dialog.
#pragma once

#include <optional>

#include "engine/animator.h"
#include "engine/graphics/text.h"
#include "engine/signal.h"
#include "services/any_enum.h"

namespace dozen::kit {

/// Opened through the `DialogController`. An override of a handler calls the base's first.
class Dialog : public Component {
 public:
  /// Rests in "Idle", and has the triggers "show" and "hide". Taken from the node when not set.
  Ref<Animator> anim;
  /// The seconds that the closing animation takes; with none, the dialog goes at once.
  std::optional<float> hidingAnimation;
  Ref<Text> title;
  Ref<Text> message;
  AnyEnum dialogType;
  /// Whether the back key reaches `OnBackKey`.
  bool enableEscape = true;
  /// Whether showing it calls `DialogOptions::showInterstitial`.
  bool enableAd = false;

  Signal<Dialog&> onDialogOpened;
  Signal<Dialog&> onDialogClosed;
  Signal<> onDialogCompleteClosed;

  /// The card that `DressDialog` made.
  Node& Content() const { return node().Child("Content"); }

  virtual void Show();
  /// From now on it takes no presses. It is removed after its closing animation, or at once while it is still
  /// opening.
  virtual void Close();
  /// Puts it away, to be shown again.
  void Hide();

  bool IsShowing() const { return isShowing_; }
  /// From `Close` on.
  bool IsClosing() const { return isClosing_; }
  bool IsIdle() const;
  /// The click, for a button's handler.
  void PlayButton() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  /// Only the frontmost dialog gets the key.
  virtual void OnBackKey() { Close(); }
  /// The dialog is gone: the place to act on the button that closed it.
  virtual void OnDialogCompleteClosed() {}

 private:
  Routine CloseAfterAnimation();
  void DoClose();

  bool isShowing_ = false;
  bool isClosing_ = false;
};

}  // namespace dozen::kit
