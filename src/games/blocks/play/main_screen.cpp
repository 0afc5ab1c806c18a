/*
 * Leads from the mode menu to a board, directly or through an intro window. StartMode decides
 * which by looking for a stored key per mode, and the intro's buttons then open the game through
 * GamePlay::Open. A menu that is there as the scene opens removes itself instead, and opens a
 * board unless a saved game can resume. The settings menu comes and goes with this screen.
 */
#include "games/blocks/play/main_screen.h"

#include <algorithm>

#include "engine/device.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "games/blocks/play/settings.h"
#include "services/sound.h"

namespace dozen::blocks {
namespace {

constexpr float kStartDelay = 0.1f;

struct Intro {
  GameMode mode;
  const char* shownKey;
  std::string_view window;
  /// A quiet one opens with no click, and leaves the mode for its button to set.
  bool isQuiet;
};

constexpr Intro kIntros[] = {
    {GameMode::classic, "Classic_playedBefore", Window::kWelcome, false},
    {GameMode::timer, "Timer_playedBefore", Window::kTimerIntro, false},
    {GameMode::plus, "Plus_playedbefore", Window::kPlusIntro, true},
    {GameMode::bomb, "Bomb_playedbefore", Window::kBombIntro, true},
};

void CloseAndGuideTo(std::string_view window) {
  ClickAndClose();
  // Settings::OpenMenu reads this flag to switch some buttons off; Play sets it back to 0.
  GameDataManager::instance()->isHelpRunning = 1;
  GameController::instance()->SpawnUIScreen(window);
}

}  // namespace

void StartMode(GameMode mode) {
  // A mode with no entry, such as hexa, finds the end of the table and opens at once, as does one
  // whose intro has been shown.
  const Intro* intro = std::ranges::find(kIntros, mode, &Intro::mode);
  if (intro == std::end(kIntros) || Prefs().HasKey(intro->shownKey)) {
    Sound::Click();
    return GamePlay::Open(mode);
  }
  if (!intro->isQuiet) {
    Sound::Click();
    GamePlay::GamePlayMode() = mode;
  }
  GameController::instance()->SpawnUIScreen(intro->window);
  // Written as the window is spawned, so the intro counts as shown even if the player leaves it
  // without starting a game.
  Prefs().SetInt(intro->shownKey, 1);
}

void MainScreen::OnEnable() {
  After(kStartDelay, [this] { EnableSettingsMenu(); });
}

void MainScreen::OnStart() {
  if (!GameController::instance()->IsSceneOpening()) return;
  After(kStartDelay, [this] {
    // As part of the scene it is not on the stack, where the board would take its place.
    node().Destroy();
    if (GameDataManager::HasResumableGame()) return;
    Sound::Click();
    GamePlay::Open(IsHexagonLaunch() ? GameMode::hexa : GameMode::classic);
  });
}

void MainScreen::OnModeButtonPressed(GameMode mode) {
  GameDataManager::instance()->ResetGameData();
  DisableSettingsMenu();
  StartMode(mode);
}

void MainScreen::OnReturnButtonPressed() {
  Sound::Click();
  // With no saved game, a fresh one opens in the mode that was last set.
  if (!GameDataManager::HasResumableGame()) return GamePlay::Open(GamePlay::GamePlayMode());
  GameDataManager::instance()->CheckForLastStatus();
}

void MainScreen::EnableSettingsMenu() {
  SettingsContent& menus = *SettingsContent::instance();
  menus.Show(*menus.settings_main);
}

void MainScreen::DisableSettingsMenu() {
  if (SettingsContent* menus = SettingsContent::instance()) menus->settings_main->SetActive(false);
}

void IntroAndHelpScreen::OnOkClick() { CloseAndGuideTo(Window::kBeforeGuide); }

void IntroAndHelpScreen::OnTutorialClick() { CloseAndGuideTo(Window::kGuidedGame); }

void IntroAndHelpScreen::Play(GameMode mode) {
  ClickAndClose();
  GameDataManager::instance()->isHelpRunning = 0;
  GamePlay::Open(mode);
}

}  // namespace dozen::blocks
