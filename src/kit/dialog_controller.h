// Opens a scene's dialogs and keeps them in a stack.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/statics.h"
#include "kit/dialog.h"
#include "platform/events.h"

namespace dozen::kit {

/// What becomes of the dialog that is showing when another is opened.
enum class DialogShow {
  DONT_SHOW_IF_OTHERS_SHOWING,  ///< It stays, and the new one is dropped.
  REPLACE_CURRENT,              ///< It closes for good.
  STACK,                        ///< It is hidden until the new one has closed.
  SHOW_PREVIOUS,                ///< For the controller itself: the "new" one is on the stack already.
  OVER_CURRENT,                 ///< It stays in view, behind the new one.
};

/// The static functions act on the scene's controller:
///
///   DialogController::ShowDialog(DialogType::Pause);
class DialogController : public Component, public Singleton<DialogController> {
 public:
  /// Template paths by dialog type.
  std::map<AnyEnum, std::string> baseDialogs;
  Ref<Dialog> current;
  std::vector<Ref<Dialog>> dialogs;
  Signal<> onDialogsOpened;
  /// The last dialog has closed.
  Signal<> onDialogsClosed;

  /// A new dialog, to be filled in and passed to `ShowDialog`.
  static Dialog& GetDialog(AnyEnum type);
  template <class D>
  static D& GetDialog(AnyEnum type) {
    return GetDialog(type).node().Get<D>();
  }

  static void ShowDialog(Dialog& dialog, DialogShow option = DialogShow::REPLACE_CURRENT);
  static void ShowDialog(AnyEnum type, DialogShow option = DialogShow::REPLACE_CURRENT);
  /// By number, and only when no other is showing.
  static void ShowDialog(int type);
  static void ShowOkDialog(std::string title, std::string content, std::function<void()> onOkListener = {},
                           DialogShow option = DialogShow::REPLACE_CURRENT);
  static void ShowYesNoDialog(std::string title, std::string content, std::function<void()> onYesListener,
                              std::function<void()> onNoListener = {},
                              DialogShow option = DialogShow::REPLACE_CURRENT);

  static void CloseCurrentDialog();
  static void CloseDialog(AnyEnum type);
  /// False as well in a scene with no controller.
  static bool IsDialogShowing();
  static bool IsDialogShowing(AnyEnum type);

 protected:
  void OnCreate() override { BecomeInstance(); }

 private:
  void Present(Dialog& dialog, DialogShow option);
  void OnOneDialogClosed(Dialog& dialog);
  void Forget(const Dialog& dialog);
};

/// Dims the screen and keeps the pointer from it while a dialog is open.
class DialogOverlay : public Component {
 public:
  Ref<Node> overlay;

  void OnDialogOpened();
  void OnDialogClosed();

 protected:
  void OnCreate() override;
};

/// Whether `key` went down for the screen itself: no dialog or page is open and no fade is under way. The
/// press is taken, so it does nothing else.
bool TakeScreenKey(Key key = Key::Back);

}  // namespace dozen::kit
