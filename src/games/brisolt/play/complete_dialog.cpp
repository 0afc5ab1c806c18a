/*
 * Closes the dialog, then replays the level, opens the next one or returns to the level list.
 */
#include "games/brisolt/play/complete_dialog.h"

#include "games/brisolt/play/content.h"
#include "games/brisolt/play/game_state.h"
#include "games/brisolt/play/main_controller.h"
#include "kit/utils.h"

namespace dozen::Brisolt {

void CompleteDialog::OnReplayClick() {
  Close();
  MainController::instance()->Replay();
}

void CompleteDialog::OnNextClick() {
  int& level = GameState::Get().chosenLevel;
  // Tested before Close, because OnMenuClick closes the dialog itself. `level` is a reference, so
  // the increment below changes the stored choice.
  if (level == Const::MAX_LEVEL) return OnMenuClick();
  Close();
  ++level;
  kit::CUtils::LoadScene(kPlayScene, true);
}

void CompleteDialog::OnMenuClick() {
  Close();
  kit::CUtils::LoadScene(kLevelScene, true);
}

}  // namespace dozen::Brisolt
