/*
 * Runs the play screen around the board: the stars earned so far, the fit to tall screens, and the
 * back, replay and undo buttons. The moves themselves belong to BarRegion, which is reached
 * through its single instance. Once the board is solved, back and replay do nothing.
 */
#include "games/klotski/play/main_controller.h"

#include "games/klotski/play/bar_region.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/play/screen_fit.h"
#include "kit/dialog_controller.h"
#include "kit/utils.h"
#include "services/ads.h"
#include "services/music.h"
#include "services/sound.h"

namespace dozen::Klotski {
namespace {

/// The result is stored when its dialog opens, so in the moment before that the player cannot leave.
bool ResultIsOnItsWay() { return BarRegion::instance()->IsSolved(); }

}  // namespace

void MainController::OnStart() {
  BaseController::OnStart();
  const int world = LevelController::GetCurrentWorld();
  stars->Show(LevelController::GetNumStarInWorld(world, LevelController::GetCurrentLevel(world), 0));
  Music::Play(Track::MainMusic);
  FitToScreen();
}

void MainController::FitToScreen() {
  constexpr float kVeryTall = 2.05f;
  for (const char* part : {"TileBack", "Header", "Footer"})
    node().Child(part).SetScale(TallScreenScale(kVeryTall));
  // Only screens taller than this ratio get the new heights below; they replace the y set by the
  // scene. For the back button and the title that is -72 * 2 = -144.
  if (Screen::Ratio() <= kVeryTall) return;
  // Clear of a notch.
  for (const char* part : {"Header/Back", "Header/TitleText"}) node().Child(part).SetY(-72 * kUnit);
  node().Child("Header/Stars").SetY(-117 * kUnit);
}

void MainController::OnUpdate() {
  // The back key takes the same path as the button, and so obeys the same check.
  if (kit::TakeScreenKey()) OnBackClick();
}

void MainController::OnBackClick() {
  if (ResultIsOnItsWay()) return;
  Sound::Click();
  kit::DialogController::ShowDialog(DialogType::Pause);
  AdPacing::Request("KlotskiGamePause");
}

void MainController::OnReplayClick() {
  if (ResultIsOnItsWay()) return;
  Sound::Click();
  // The current level is unchanged, so loading the scene again builds the same level from its
  // beginning.
  kit::CUtils::LoadLevel(kPlayScene);
}

void MainController::OnUndoClick() {
  Sound::Click();
  // Needs no check here, because Undo itself refuses when there is no step to take back, a bar is
  // held or the level is solved.
  BarRegion::instance()->Undo();
}

}  // namespace dozen::Klotski
