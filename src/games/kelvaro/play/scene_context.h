// The container: it owns the scene's services, starts them in order and ticks them. Their subscriptions end
// with it.
#pragma once

#include "games/kelvaro/play/button_controllers.h"
#include "games/kelvaro/play/game_installer.h"

namespace dozen::Kelvaro {

struct MenuInstaller {
  /// The scene's objects that the menu needs.
  struct Settings {
    MenuHandler::SceneObjSettings menu;
    BtnSoundCtrl::SceneSettings sound;
  };

  MenuInstaller(const Settings& scene, GameInstaller& game);
  void Initialize();

  MenuHandler menuHandler;
  BtnSoundCtrl btnSoundCtrl;
  BtnLeaderboardsCtrl btnLeaderboardsCtrl;
  BtnAchievsCtrl btnAchievsCtrl;
};

class SceneContext : public Component {
 public:
  SceneContext(const GameInstaller::Settings& gameScene, const MenuInstaller::Settings& menuScene)
      : game(gameScene), menu(menuScene, game) {}

  GameInstaller game;
  MenuInstaller menu;

 protected:
  void OnStart() override;
  void OnUpdate() override { game.gameController.Tick(); }
};

}  // namespace dozen::Kelvaro
