/*
 * Starts the scene in a fixed order: the game's services first, then the menu's three buttons, and
 * last the menu handler that those buttons were built with.
 */
#include "games/kelvaro/play/scene_context.h"

namespace dozen::Kelvaro {

MenuInstaller::MenuInstaller(const Settings& scene, GameInstaller& game)
    : menuHandler({}, scene.menu, game),
      btnSoundCtrl({}, scene.sound, menuHandler),
      btnLeaderboardsCtrl(menuHandler),
      btnAchievsCtrl(menuHandler) {}

void MenuInstaller::Initialize() {
  btnSoundCtrl.Initialize();
  btnLeaderboardsCtrl.Initialize();
  btnAchievsCtrl.Initialize();
  menuHandler.Initialize();
}

void SceneContext::OnStart() {
  game.Initialize();
  menu.Initialize();
}

}  // namespace dozen::Kelvaro
