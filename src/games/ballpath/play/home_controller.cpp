#include "games/ballpath/play/home_controller.h"

#include "engine/device.h"
#include "engine/tween.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/utils.h"
#include "kit/dialog_controller.h"
#include "kit/utils.h"
#include "services/config.h"
#include "services/sound.h"

namespace dozen::Wendary {
namespace {

constexpr Vec2 kPlayTravel{500 * kUnit, 0};
constexpr float kPlayTravelSeconds = 0.4f;
constexpr float kPlayEntranceDelay = 0.4f;

bool IsOpen(LevelId id) {
  if (id.world >= Const::NUMWORLD) return false;
  if (Config::SharedConfig().IsDebug()) return true;
  return Prefs::IsWorldUnlocked(id.mode, id.world) && id.level <= Prefs::GetUnlockedLevel(id.mode, id.world);
}

/// Where the player left off, in the mode last played. A place that is not open, such as the world after the
/// very last level, gives way to the first open level of that mode not yet won, or else to the very last.
LevelId LevelToContinue() {
  const LevelId id{Prefs::continuePlayMode(), Prefs::continuePlayWorld(), Prefs::continuePlayLevel()};
  if (IsOpen(id)) return id;
  for (int world = 0; world < Const::NUMWORLD; ++world) {
    const LevelId next{id.mode, world, Prefs::GetUnlockedLevel(id.mode, world)};
    if (next.level < Const::NUMLEVEL && IsOpen(next)) return next;
  }
  return {id.mode, Const::NUMWORLD - 1, Const::NUMLEVEL - 1};
}

}  // namespace

void HomeController::OnStart() {
  BaseController::OnStart();
  playIcon->SetSprite(Prefs::continuePlayMode() == LevelMode::Star ? starIcon : classicIcon);

  // It also fades, since its way begins within a wide screen.
  playButton->SetPosition(playButton->Position() - kPlayTravel).SetAlpha(0);
  tween::MoveBy(*playButton, kPlayTravel, kPlayTravelSeconds)
      .SetEase(Ease::OutBack)
      .SetDelay(kPlayEntranceDelay);
  tween::FadeTo(*playButton, 1, kPlayTravelSeconds / 2).SetDelay(kPlayEntranceDelay);
  Tandrel::Utils::SetMusic();
}

void HomeController::OnClick(int mode) {
  if (mode == CLASSIC || mode == STAR) {
    Prefs::SetCurrentMode(mode == STAR ? LevelMode::Star : LevelMode::Classic);
    kit::CUtils::LoadScene(kWorldScene, true);
  }
  Sound::Click();
}

void HomeController::OnPlayClick() {
  Prefs::SetCurrent(LevelToContinue());
  tween::MoveBy(*playButton, kPlayTravel, kPlayTravelSeconds).SetEase(Ease::InBack);
  kit::CUtils::LoadScene(kPlayScene, true);
  Sound::Click();
}

void FirstSceneController::OnCreate() {
  DestroyNamed("DDOL_Camera(Clone)");
  Application::SetTargetFrameRate(60);
  EncryptedPrefs().SetEncryption(true);
}

void FirstSceneController::OnUpdate() {
  if (kit::TakeScreenKey()) kit::DialogController::ShowDialog(DialogType::QuitGame);
}

}  // namespace dozen::Wendary
