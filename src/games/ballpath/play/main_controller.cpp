/*
 * Runs the play scene: OnStart loads the current level into the board, or returns to the level
 * list if there is none. The board's two signals, connected earlier in OnCreate, drive the ending.
 * Progress is stored as soon as the track is finished, while the win dialog waits for the ball to
 * arrive.
 */
#include "games/ballpath/play/main_controller.h"

#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/utils.h"
#include "kit/timer.h"
#include "kit/utils.h"
#include "services/config.h"
#include "services/game_rate.h"
#include "services/sound.h"

namespace dozen::Wendary {

void MainController::OnCreate() {
  BaseController::OnCreate();
  BecomeInstance();
  board->onTrackComplete.Connect(*this, &MainController::OnComplete);
  board->onBallToGoal.Connect(*this, &MainController::OnBallToGoal);
}

void MainController::OnStart() {
  BaseController::OnStart();
  const LevelId id = Prefs::Current();
  std::optional<Level> level = Tandrel::Utils::GetLevel(id);
  // The fader still covers the screen, so the empty board is never seen.
  if (!level) return kit::CUtils::LoadScene(kLevelScene);

  board->LoadLevel(std::move(*level), id);
  Prefs::SetContinuePlay(Prefs::Current());
  FitToScreen();
  Tandrel::Utils::SetMusic();
  AskRate();
}

void MainController::FitToScreen() {
  constexpr float kTallHeaderY = -200, kTallBoardY = 30;
  if (!IsVeryTall()) return;
  node().Child("Header").SetY(kTallHeaderY * kUnit);
  node().Child("BoardArea/BoardBack").SetScale(kTallBoardScale).SetY(kTallBoardY * kUnit);
}

void MainController::AskRate() { OfferRating(Prefs::currentLevel(), &node()); }

void MainController::OnUpdate() {
  if (kit::TakeScreenKey()) pauseButton->OnButtonClick();
}

void MainController::OnComplete() {
  ++Config::SharedConfig().SuccessCount;
  const auto [mode, world, level] = Prefs::Current();
  const bool endsWorld = level == Const::NUMLEVEL - 1;
  // Only winning the furthest open level unlocks anything; replaying an earlier one leaves the
  // unlocked level as it is.
  if (level == Prefs::unlockedLevel()) {
    Prefs::SetUnlockedLevel(mode, world, level + 1);
    if (endsWorld) Prefs::UnlockWorld(mode, world + 1);
  }
  // After the very last level this names a world that does not exist. The home screen's
  // LevelToContinue finds it not open and picks another level.
  Prefs::SetContinuePlay(endsWorld ? LevelId{mode, world + 1, 0} : LevelId{mode, world, level + 1});
}

void MainController::OnBallToGoal() {
  constexpr float kWinDialogDelay = 0.5f;
  kit::Timer::Schedule(*this, kWinDialogDelay, [] {
    kit::DialogController::ShowDialog(DialogType::Win);
    Sound::Play(Effect::Win);
  });
}

}  // namespace dozen::Wendary
