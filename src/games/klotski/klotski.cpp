/*
 * Binds the scene and template names from content.h to the functions that build them, under the
 * catalog "klotski". A scene loaded or a template instantiated by one of these names is found
 * through its entry here.
 */
#include "games/klotski/klotski.h"

#include "engine/scenes.h"
#include "games/klotski/play/content.h"
#include "games/klotski/scenes/scenes.h"

namespace dozen::Klotski {

void Register() {
  const Catalog catalog("klotski");
  catalog.AddScene(kHomeScene, BuildHomeScene);
  catalog.AddScene(kWorldScene, BuildWorldScene);
  catalog.AddScene(kLevelScene, BuildLevelScene);
  catalog.AddScene(kPlayScene, BuildPlayScene);

  catalog.AddTemplate(kBarPrefab, BuildBar);
  catalog.AddTemplate(kRedBarPrefab, BuildRedBar);
  catalog.AddTemplate(kLevelButtonPrefab, BuildLevelButton);
  catalog.AddTemplate(kPauseDialog, BuildPauseDialog);
  catalog.AddTemplate(kEndLevelDialog, BuildEndLevelDialog);
  catalog.AddTemplate(kShopDialog, BuildShopDialog);
}

}  // namespace dozen::Klotski
