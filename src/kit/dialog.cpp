/*
 * Takes a dialog from opening to removal. Show starts the opening and marks the dialog as showing,
 * Close puts it out of reach and either waits for the closing animation or goes straight to
 * DoClose, and Hide only puts it away. isShowing_ and isClosing_ keep the order: Close does
 * nothing unless the dialog is showing, and Show does nothing once it is closing.
 */
#include "kit/dialog.h"

#include "engine/input.h"
#include "kit/dialog_controller.h"
#include "kit/options.h"
#include "services/sound.h"

namespace dozen::kit {

void Dialog::Show() {
  if (isClosing_) return;
  node().SetActive(true);
  if (IsIdle()) {
    // One that stayed in view behind another does not arrive a second time.
    if (!isShowing_) anim->SetTrigger("show");
    isShowing_ = true;
    onDialogOpened.Emit(*this);
  }
  if (enableAd && Options().dialogs.showInterstitial) Options().dialogs.showInterstitial();
}

void Dialog::Close() {
  if (!isShowing_) return;
  const DialogOptions& options = Options().dialogs;
  isShowing_ = false;
  isClosing_ = true;
  node().SetInteractable(false);
  if (options.clicksOnClose) Sound::Click();
  // Reported here, the controller can bring up the next dialog while this one is still animating.
  if (options.reportsCloseAtOnce) onDialogClosed.Emit(*this);

  if (IsIdle() && hidingAnimation) {
    if (options.hidesFromShowed) anim->Play("Showed");
    anim->SetTrigger("hide");
    StartRoutine(CloseAfterAnimation());
  } else {
    DoClose();
  }
}

void Dialog::Hide() {
  node().SetActive(false);
  // Lets the next Show play the opening again.
  isShowing_ = false;
}

bool Dialog::IsIdle() const { return anim && anim->IsIn("Idle"); }

void Dialog::PlayButton() const { Sound::Click(); }

void Dialog::OnCreate() {
  if (!anim) anim = node().TryGet<Animator>();
}

void Dialog::OnUpdate() {
  if (!isShowing_ || !enableEscape) return;
  const DialogController* controller = DialogController::instance();
  const bool isBehindAnother = controller && controller->current && controller->current.Get() != this;
  if (!isBehindAnother && Input::TakeKey(Key::Back)) OnBackKey();
}

Routine Dialog::CloseAfterAnimation() {
  co_await RealSeconds(*hidingAnimation);
  DoClose();
}

void Dialog::DoClose() {
  if (!Options().dialogs.reportsCloseAtOnce) onDialogClosed.Emit(*this);
  node().SetAlpha(0);
  // The lines below still use this object, so Destroy must leave it alive until DoClose returns.
  if (Options().dialogs.destroysOnRemoval) node().Destroy();
  onDialogCompleteClosed.Emit();
  OnDialogCompleteClosed();
}

}  // namespace dozen::kit
