// The selection scene: the list of worlds and a world's levels.
#pragma once

#include "engine/graphics/text.h"
#include "engine/ui/scroll_view.h"
#include "kit/base_controller.h"

namespace dozen::OneLine {

/// Tells what opens a locked world. The back key closes it.
class UnlockPackageDialog : public Component {
 public:
  Ref<Text> messageText, worldNameText;

  void Show(int showMessageForWorld);
  void Close();
};

/// `Launch().mode` says which screen it opens on.
class UIController : public kit::BaseController {
 public:
  // The parents of the world items and of the level buttons, both in order.
  Ref<Node> packagesContent, levelsContent;
  Ref<ScrollView> levelsView;
  Ref<Text> levelsTitle;
  Ref<Node> levelScreen, worldScene;
  Ref<UnlockPackageDialog> unlockPackageDialog;

  /// Brings the list up to date and shows it.
  void EnableWorldScreen();
  /// Shows a world's levels, or the notice when it is locked.
  void EnableStageScreen(int indexWorld);
  void LoadLevel(int levelSelected);
  /// To the hub.
  void GoBack();
  /// Shares a picture of the screen.
  void Share();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void EnablePlayScreen();
  void EnableStageScreen();
  void LevelSetup(int world);
  Routine ShareScreenshot();
};

}  // namespace dozen::OneLine
