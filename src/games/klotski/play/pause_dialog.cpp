/*
 * Runs the pause menu. Both switches start from the stored sound and music settings, and a flip
 * writes both settings back and then redraws that row's icon. The menu and replay buttons raise a
 * flag and close the dialog, and the scene change waits until the closing is complete.
 */
#include "games/klotski/play/pause_dialog.h"

#include "engine/graphics/image.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/screen_fit.h"
#include "kit/utils.h"
#include "services/music.h"
#include "services/sound.h"

namespace dozen::Klotski {

void PauseDialog::OnStart() {
  Dialog::OnStart();
  sound->SetOn(Sound::IsEnabled());
  music->SetOn(Music::IsEnabled());
  ShowIcon(kSoundRow);
  ShowIcon(kMusicRow);
  node().SetScale(DialogScale());
}

void PauseDialog::ShowIcon(int index) {
  const Toggle& toggle = index == kSoundRow ? *sound : *music;
  const std::string subject = index == kSoundRow ? "Icons/sound" : "Icons/music";
  toggle.node().Parent()->Child("Icon").Get<Image>().SetSprite(subject + (toggle.IsOn() ? "_on" : "_off"));
}

void PauseDialog::OnToggleChanged(int index) {
  SaveSetting();
  ShowIcon(index);
  Sound::Click();
}

void PauseDialog::SaveSetting() {
  Music::SetEnabled(music->IsOn());
  Sound::SetEnabled(sound->IsOn());
}

void PauseDialog::MenuClick() {
  loadMenu_ = true;
  ContinueClick();
}

void PauseDialog::ContinueClick() {
  Sound::Click();
  SaveSetting();
  Close();
}

void PauseDialog::OnReplayClick() {
  retry_ = true;
  Close();
}

void PauseDialog::OnDialogCompleteClosed() {
  // With neither flag raised, as after a plain Continue, no scene is loaded. The level scene wins
  // if both are raised.
  if (loadMenu_ || retry_) kit::CUtils::LoadLevel(loadMenu_ ? kLevelScene : kPlayScene);
}

}  // namespace dozen::Klotski
