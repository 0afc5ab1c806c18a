/*
 * Picks the first board as the scene starts, and runs a pause menu that slides in from the left.
 * OpenMenu and CloseMenu both go through SetOpened for the slide; OpenMenu also pauses a game that
 * is on top and pushes the menu on the window stack, and CloseMenu undoes the pause. The buttons
 * that leave the board save first.
 */
#include "games/blocks/play/settings.h"

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/tween.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "games/blocks/play/main_screen.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/sound.h"

namespace dozen::blocks {
namespace {

constexpr float kVeryTallPauseY = -150;
/// In the world.
constexpr float kClosedX = -8;
constexpr float kSlideSeconds = 0.5f;

void ClickAndLog(std::string_view line) {
  Sound::Click();
  Log::Info("{}", line);
}

}  // namespace

void SettingsContent::Show(Node& root) {
  root.SetActive(true);
  node().BringToFront();
}

void SettingsContent::OnStart() {
  DestroyNamed("DDOL_Camera(Clone)");
  if (Screen::Ratio() > kVeryTall) PauseButton().SetY(kVeryTallPauseY);
  if (GameDataManager::HasResumableGame()) {
    if (IsHexagonLaunch()) Log::Info("hexadata={}", Prefs().GetString(GameDataManager::GameKey()));
    return;
  }
  StartMode(IsHexagonLaunch() ? GameMode::hexa : GameMode::classic);
}

void Settings::OnCreate() { node().SetWorldPosition({kClosedX, node().WorldPosition().y}); }

void Settings::SetOpened(bool opened) {
  isMenuOpened_ = opened;
  MenuButtonImage->SetSprite(opened ? MenuOpenedSprite : MenuClosedSprite);
  const auto showParts = [this](bool shown) {
    SettingContent->SetActive(shown);
    shade->SetActive(shown);
  };
  // Both parts stay visible during the slide either way; when closing, they are hidden only once
  // it ends.
  showParts(true);

  const Vec2 place{opened ? location->WorldPosition().x : kClosedX, node().WorldPosition().y};
  // A slide still under way is dropped, or the end of a closing one could hide a menu that was
  // opened again within its half second.
  tween::KillAll(node());
  tween::Sequence(node())
      .Then(tween::MoveToWorld(node(), place, kSlideSeconds).SetEase(Ease::OutSine))
      .With(tween::FadeTo(*shade, opened ? 1 : 0, kSlideSeconds))
      .OnComplete([showParts, opened] { showParts(opened); });
}

void Settings::OpenMenu() {
  SetOpened(true);
  // Set on each opening, since the guided game may have begun or ended since the last.
  for (Button* button : offDuringGuide)
    button->SetInteractable(GameDataManager::instance()->isHelpRunning == 0);
  GameController& windows = *GameController::instance();
  // Asked before the push, which puts this menu on top. The answer is kept so that CloseMenu
  // resumes only a game that this menu paused.
  pausedGame_ = windows.TopName() == Window::kGamePlay;
  if (pausedGame_) GamePlay::instance()->TogglePauseGame(true);
  windows.PushWindow(node());
}

void Settings::CloseMenu() {
  Sound::Click();
  SetOpened(false);
  if (std::exchange(pausedGame_, false)) GamePlay::instance()->TogglePauseGame(false);
}

void Settings::OnMenuButtonPressed() {
  if (isMenuOpened_) return ClickAndClose();
  ClickAndLog("pause");
  OpenMenu();
  AdPacing::Request("GamePauseEliminate");
}

void Settings::OnHomeButtonPressed() {
  Sound::Click();
  GameDataManager::instance()->Save();
  Scenes::Load(kHubScene);
}

void Settings::OnRestartButtonPressed() {
  ClickAndClose();
  GamePlay::instance()->ResetGame();
  GameDataManager::instance()->ResetGameData();
}

void Settings::OnModesButtonPressed() {
  GameDataManager::instance()->Save();
  ClickAndClose();
  // ClickAndClose has taken the menu off, so this removes the window that was beneath it before
  // the mode menu comes up.
  GameController::instance()->DestroyTopWindow();
  GameController::instance()->SpawnUIScreen(Window::kModeMenu);
}

void Settings::OnStoreButtonPressed() {
  // Nothing is saved while the store is on top, and the player may leave from there.
  GameDataManager::instance()->Save();
  ClickAndClose();
  GameController::instance()->SpawnUIScreen(Window::kStore);
}

void Settings::OnLeaderboardButtonPressed() { ClickAndLog("Leaderboard stuff goes here.."); }

void Settings::OnAchievementButtonPressed() { ClickAndLog("Achievement stuff goes here.."); }

void Settings::OnAboutButtonPressed() { ClickAndLog("About stuff goes here.."); }

}  // namespace dozen::blocks
