/*
 * Pairs each of the game's scene names with the function that builds it, in a catalog made for
 * "shikaku"; the builders are handed over here, not called.
 */
#include "games/shikaku/shikaku.h"

#include "engine/scenes.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/scenes/scenes.h"

namespace dozen::shikaku {

void Register() {
  const Catalog catalog("shikaku");
  catalog.AddScene(kStartScene, BuildStartScene);
  catalog.AddScene(kLevelMenuScene, BuildLevelMenu);
  catalog.AddScene(kGameScene, BuildGameScene);
  catalog.AddScene(kMainMenuScene, BuildMainMenu);
}

}  // namespace dozen::shikaku
