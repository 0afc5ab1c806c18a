// The pause menu, with the sound and music switches.
#pragma once

#include "engine/ui/button.h"
#include "kit/dialog.h"

namespace dozen::Klotski {

class PauseDialog : public kit::Dialog {
 public:
  static constexpr int kSoundRow = 0, kMusicRow = 1;

  /// Each is in a row whose child "Icon" shows its state.
  Ref<Toggle> sound, music;

  void MenuClick();
  void ContinueClick();
  void OnReplayClick();
  void OnToggleChanged(int index);

 protected:
  void OnStart() override;
  void OnDialogCompleteClosed() override;

 private:
  void SaveSetting();
  void ShowIcon(int index);

  bool loadMenu_ = false;
  bool retry_ = false;
};

}  // namespace dozen::Klotski
