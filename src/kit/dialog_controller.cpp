/*
 * Opens dialogs from the scene's templates and decides which one is in front. The static functions
 * pass each opening to Present, which pushes the new dialog on `dialogs` and makes it `current`.
 * When a dialog reports its closing, OnOneDialogClosed drops it and, if it was in front, presents
 * the next one on the stack or reports that none is left. DialogOverlay follows those two signals,
 * and TakeScreenKey leaves the key alone while a dialog is up.
 */
#include "kit/dialog_controller.h"

#include <stdexcept>

#include "engine/input.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "kit/options.h"
#include "kit/screen_fader.h"
#include "kit/stock_dialogs.h"
#include "services/page.h"

namespace dozen::kit {
namespace {

constexpr float kOverlayFadeSeconds = 0.15f;

void Word(Dialog& dialog, std::string title, std::string content) {
  if (dialog.title) dialog.title->text = std::move(title);
  if (dialog.message) dialog.message->text = std::move(content);
}

}  // namespace

// Needs a controller in the scene. The type is noted on the dialog so that CloseDialog and
// IsDialogShowing can match it.
Dialog& DialogController::GetDialog(AnyEnum type) {
  const auto& templates = instance()->baseDialogs;
  const auto found = templates.find(type);
  if (found == templates.end()) {
    throw std::runtime_error("The scene has no template for dialog type " + std::to_string(type.value));
  }
  Dialog& dialog = Instantiate(found->second).Get<Dialog>();
  dialog.dialogType = type;
  return dialog;
}

void DialogController::ShowDialog(Dialog& dialog, DialogShow option) { instance()->Present(dialog, option); }
void DialogController::ShowDialog(AnyEnum type, DialogShow option) { ShowDialog(GetDialog(type), option); }
void DialogController::ShowDialog(int type) { ShowDialog(type, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING); }

void DialogController::ShowOkDialog(std::string title, std::string content,
                                    std::function<void()> onOkListener, DialogShow option) {
  auto& dialog = GetDialog<OkDialog>(Options().dialogs.ok);
  Word(dialog, std::move(title), std::move(content));
  dialog.onOkClick = std::move(onOkListener);
  ShowDialog(dialog, option);
}

void DialogController::ShowYesNoDialog(std::string title, std::string content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNoListener, DialogShow option) {
  auto& dialog = GetDialog<YesNoDialog>(Options().dialogs.yesNo);
  Word(dialog, std::move(title), std::move(content));
  dialog.onYesClick = std::move(onYesListener);
  dialog.onNoClick = std::move(onNoListener);
  ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
  if (IsDialogShowing()) instance()->current->Close();
}

// Looks only at the dialog in front: one of this type lower in the stack stays.
void DialogController::CloseDialog(AnyEnum type) {
  if (IsDialogShowing(type)) instance()->current->Close();
}

bool DialogController::IsDialogShowing() { return instance() && instance()->current; }

bool DialogController::IsDialogShowing(AnyEnum type) {
  return IsDialogShowing() && instance()->current->dialogType == type;
}

// Replacing closes only the dialog in front. With A hidden below B, opening C by REPLACE_CURRENT
// turns [A, B] into [A, B, C] and then [A, C], so A returns when C closes.
void DialogController::Present(Dialog& dialog, DialogShow option) {
  Dialog* previous = current;
  // A dialog in its closing animation still counts as showing here until it reports
  // onDialogClosed.
  if (previous && option == DialogShow::DONT_SHOW_IF_OTHERS_SHOWING) {
    dialog.node().Destroy();
    return;
  }
  // The new one is current first: one that is still opening goes at once, and must not bring back the one
  // below.
  current = dialog;
  // One that returns was connected and pushed at its first opening; doing so again would handle
  // its closing twice.
  if (option != DialogShow::SHOW_PREVIOUS) {
    dialog.onDialogClosed.Connect(*this, &DialogController::OnOneDialogClosed);
    dialogs.push_back(dialog);
  }
  // One that is closing already is forgotten even with STACK or OVER_CURRENT, as it cannot be
  // shown again. The extra Close returns at once.
  if (previous && (previous->IsClosing() || option == DialogShow::REPLACE_CURRENT)) {
    Forget(*previous);
    previous->Close();
  } else if (previous && option == DialogShow::STACK) {
    previous->Hide();
  }
  dialog.Show();
  onDialogsOpened.Emit();
}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
  Forget(dialog);
  // A replaced dialog reports after `current` has moved on, so it ends here and the overlay stays
  // up.
  if (current.Get() != &dialog) return;
  // Cleared first, so that Present finds no previous dialog to hide or close.
  current = nullptr;
  if (dialogs.empty()) {
    onDialogsClosed.Emit();
  } else {
    Present(*dialogs.back(), DialogShow::SHOW_PREVIOUS);
  }
}

// Also sweeps out dead references and dialogs that are closing, so that `dialogs.back()` is one
// that can be shown.
void DialogController::Forget(const Dialog& dialog) {
  std::erase_if(dialogs,
                [&](const Ref<Dialog>& open) { return !open || open.Get() == &dialog || open->IsClosing(); });
}

void DialogOverlay::OnCreate() {
  // The controller must have become the instance before this runs.
  DialogController& controller = *DialogController::instance();
  controller.onDialogsOpened.Connect(*this, &DialogOverlay::OnDialogOpened);
  controller.onDialogsClosed.Connect(*this, &DialogOverlay::OnDialogClosed);
}

void DialogOverlay::OnDialogOpened() {
  // A fade-out still under way would end by switching the overlay off beneath the new dialog.
  tween::KillAll(*overlay);
  // Only a hidden overlay starts from clear; one caught halfway goes on from its present alpha.
  if (!overlay->IsActiveSelf()) overlay->SetAlpha(0);
  overlay->SetActive(true).SetInteractable(true);
  tween::FadeTo(*overlay, 1, kOverlayFadeSeconds).InRealTime();
}

void DialogOverlay::OnDialogClosed() {
  tween::KillAll(*overlay);
  overlay->SetInteractable(false);
  tween::FadeTo(*overlay, 0, kOverlayFadeSeconds).InRealTime().OnComplete([&shade = *overlay] {
    shade.SetActive(false);
  });
}

bool TakeScreenKey(Key key) {
  // This only looks at the key, so a press refused below is left for the dialog to take.
  if (!Input::KeyDown(key)) return false;
  if (DialogController::IsDialogShowing() || ScreenFader::IsFading() || Page::AnyOpen()) return false;
  return Input::TakeKey(key);
}

}  // namespace dozen::kit
