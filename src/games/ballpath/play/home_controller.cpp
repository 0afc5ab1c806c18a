#include "games/ballpath/play/home_controller.h"

#include "engine/device.h"
#include "engine/tween.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/play/prefs.h"
#include "games/ballpath/play/utils.h"
#include "kit/dialog_controller.h"
#include "kit/utils.h"
#include "services/sound.h"

namespace dozen::Wendary {
namespace {

constexpr Vec2 kPlayTravel{500 * kUnit, 0};
constexpr float kPlayTravelSeconds = 0.4f;
constexpr float kPlayEntranceDelay = 0.4f;

LevelId LevelToContinue() {
  const LevelId id{Prefs::continuePlayMode(), Prefs::continuePlayWorld(), Prefs::continuePlayLevel()};
  return id.world < Const::NUMWORLD ? id : LevelId{id.mode, Const::NUMWORLD - 1, Const::NUMLEVEL - 1};
}

}  // namespace

void HomeController::OnStart() {
  BaseController::OnStart();
  Prefs::SetContinuePlayMode(LevelMode::Star);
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
