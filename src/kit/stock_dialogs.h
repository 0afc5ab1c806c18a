// The dialogs that any game may need.
#pragma once

#include <functional>

#include "engine/statics.h"
#include "kit/dialog.h"
#include "kit/tabs.h"

namespace dozen::kit {

class OkDialog : public Dialog {
 public:
  std::function<void()> onOkClick;
  virtual void OnOkClick();
};

class YesNoDialog : public Dialog {
 public:
  std::function<void()> onYesClick;
  std::function<void()> onNoClick;
  virtual void OnYesClick();
  virtual void OnNoClick();
};

/// Yes quits the app.
class QuitGameDialog : public YesNoDialog {
 protected:
  void OnStart() override;
};

/// With English texts it words the labels "Title", "Sound" and "Music" of its card.
class PauseDialog : public Dialog {
 public:
  /// The play scene's way of starting the level again.
  std::function<void()> onReplay;
  void OnReplayClick();

 protected:
  void OnStart() override;
};

class TabDialog : public Dialog, public Tabs {
 public:
  /// Does nothing for the tab that is showing.
  void SetCurrentTab(int index);
};

class QuitGame : public Component, public Singleton<QuitGame> {
 public:
  static void ShowConfirmDialog();

 protected:
  void OnCreate() override { BecomeInstance(); }
};

void BuildOkDialog(Node& root);
/// Gives any `YesNoDialog` the house look, with the buttons "Yes" and "No".
void DressYesNoDialog(YesNoDialog& dialog, std::string title, std::string message);

}  // namespace dozen::kit
