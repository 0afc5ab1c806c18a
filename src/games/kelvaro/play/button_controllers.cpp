/*
 * Answers the sound, leaderboard and achievement buttons, which reach it as signals of the menu's
 * events. The sound state is kept in PrefsCenter and read afresh at each use, so the icons follow
 * the stored value.
 */
#include "games/kelvaro/play/button_controllers.h"

#include "engine/device.h"
#include "games/kelvaro/play/game_installer.h"
#include "games/kelvaro/play/prefs_center.h"
#include "kit/toast.h"
#include "platform/social.h"

namespace dozen::Kelvaro {

void BtnSoundCtrl::Initialize() {
  ShowSwitch();
  menu_.scene.events->OnBtnSound.Connect(*this, &BtnSoundCtrl::OnBtnSound);
}

void BtnSoundCtrl::OnBtnSound() {
  PrefsCenter::SetSoundOn(!PrefsCenter::IsSoundOn());
  ShowSwitch();
  // Comes after the switch, so the click is played under the new setting.
  if (settings_.isPlaySoundOnClick) menu_.PlayMenuClick();
}

void BtnSoundCtrl::ShowSwitch() {
  const bool on = PrefsCenter::IsSoundOn();
  // Both images get the same sprite, but only the first is dimmed below.
  for (Image* image : {scene_.imgSound, scene_.imgToggle})
    image->SetSprite(on ? settings_.soundOn : settings_.soundOff);
  scene_.imgSound->color.a = on ? 1 : settings_.alphaBtnSoundOff;
}

void BtnLeaderboardsCtrl::OnBtnLeaders() {
  menu_.PlayMenuClick();
  // The result is kept because it decides the wording of the toast.
  const bool reported = LeaderBoardsCtrl::ReportScore(menu_.game.leaderBoardSettings);
  LeaderBoardsCtrl::ReportAchievements();

  // No screen opens, so without a word the button would seem broken.
  if (kit::Toast::instance()->IsShowing()) return;
  // The toast gives the count from the local store, so it has a number to show even when the
  // report fails.
  const std::string score = std::to_string(PrefsCenter::LevelsCompleteQTY().Get(0));
  kit::Toast::ShowMessage(reported ? Tr("通关次数：", "Levels solved: ") + score
                                   : Tr("未登录 · 通关次数：", "Not signed in · Levels solved: ") + score);
}

void BtnAchievsCtrl::OnBtnAchievs() {
  menu_.PlayMenuClick();
  LeaderBoardsCtrl::ReportAchievements();
  Device::Current().social.ShowAchievements();
}

}  // namespace dozen::Kelvaro
