/*
 * Gives dialog windows their OK and close actions. CommonDialog closes on either button, and the
 * windows derived from it override OK to quit, to discard the game or to open the rating link,
 * with closing as one of the steps. QuitconfirmPlay also ties the game's pause to its own enabling
 * and disabling.
 */
#include "games/blocks/play/small_windows.h"

#include "engine/device.h"
#include "engine/scenes.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "platform/log.h"
#include "platform/system.h"
#include "services/sound.h"

namespace dozen::blocks {
namespace {

constexpr float kQuitDelay = 0.4f;
/// The game has no review page of its own, and an empty address opens none.
constexpr const char* kRatingLink = "";

void OpenRatingLink() { Device::Current().system.OpenUrl(kRatingLink); }

}  // namespace

void CommonDialog::OnCloseButtonPressed() { ClickAndClose(); }

void QuitconfirmGame::OnOkButtonPressed() {
  ClickAndClose();
  After(kQuitDelay, [] {
    Log::Info("Quitting Game..");
    Application::Quit();
  });
}

void QuitconfirmPlay::OnOkButtonPressed() {
  GamePlay::instance()->ResetGame();
  GameDataManager::instance()->ResetGameData();
  ClickAndClose();
  // The dialog is closed by now, so this takes away the window beneath it.
  GameController::instance()->DestroyTopWindow();
  Scenes::Load(kHubScene);
}

void QuitconfirmPlay::OnEnable() { GamePlay::instance()->TogglePauseGame(true); }

void QuitconfirmPlay::OnDisable() {
  // The game may already be gone when the scene is torn down.
  if (GamePlay* game = GamePlay::instance()) game->TogglePauseGame(false);
}

void ReviewDailogue::OnOkButtonPressed() {
  OpenRatingLink();
  ClickAndClose();
}

void RateButton::OnStart() {
  btnRate->onClick.Connect(*this, [] {
    Sound::Click();
    OpenRatingLink();
  });
}

}  // namespace dozen::blocks
