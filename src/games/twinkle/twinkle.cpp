/*
 * Enters the scene and its templates in the catalog under the names by which play later loads and
 * instantiates them.
 */
#include "games/twinkle/twinkle.h"

#include "engine/scenes.h"
#include "games/twinkle/play/content.h"
#include "games/twinkle/scenes/scenes.h"

namespace dozen::twinkle {

void Register() {
  const Catalog catalog("twinkle");
  catalog.AddScene(kScene, BuildScene);
  catalog.AddTemplate(Prefab("PausePanel"), BuildPausePanel);
  catalog.AddTemplate(Prefab("GameOver"), BuildGameOver);
  RegisterEffects(catalog);
}

}  // namespace dozen::twinkle
