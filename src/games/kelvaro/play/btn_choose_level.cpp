/*
 * Turns a level's stored status into the look of its button. The level number is read back from
 * the label, so the label must hold a number before ShowStatus runs.
 */
#include "games/kelvaro/play/btn_choose_level.h"

#include "games/kelvaro/play/prefs_center.h"
#include "services/config.h"

namespace dozen::Kelvaro {

int BtnChooseLevel::Number() const { return std::stoi(tile->number->text); }

void BtnChooseLevel::ShowStatus() {
  const LevelStatus status =
      Config::SharedConfig().IsDebug() ? LevelStatus::Passed : PrefsCenter::GetLevelStatus(Number());
  const bool passed = status == LevelStatus::Passed;
  tile->Show(Number(), passed                          ? style::LevelState::Passed
                       : status == LevelStatus::Locked ? style::LevelState::Locked
                                                       : style::LevelState::Current);
  passedStar->SetActive(passed);
  // Moves the number up to make room for the star: 32 on a button 200 high.
  if (passed) tile->number->node().SetY(node().Size().y * 0.16f);
}

}  // namespace dozen::Kelvaro
