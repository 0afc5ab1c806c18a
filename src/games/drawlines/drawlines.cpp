/*
 * Pairs the name of each scene and template with the function that builds it, under the catalogue
 * "drawlines".
 */
#include "games/drawlines/drawlines.h"

#include "engine/scenes.h"
#include "games/drawlines/play/content.h"
#include "games/drawlines/scenes/scenes.h"

namespace dozen::DrawLines {

void Register() {
  const Catalog catalog("drawlines");
  catalog.AddScene(kMissionsScene, BuildMissionsScene);
  catalog.AddScene(kLevelsScene, BuildLevelsScene);
  catalog.AddScene(kGameScene, BuildGameScene);
  catalog.AddScene(kMainScene, BuildMainScene);
  catalog.AddScene(kHowToPlayScene, BuildHowToPlayScene);
  catalog.AddScene(kOptionsScene, BuildOptionsScene);

  // `BoardView` instantiates the cell and its content by these names, so a board cannot be built
  // without them.
  catalog.AddTemplate(kCellPrefab, BuildCell);
  catalog.AddTemplate(kCellContentPrefab, BuildCellContent);
  catalog.AddTemplate(kLevelButtonPrefab, BuildLevelButton);
  catalog.AddTemplate(kStarsEffectPrefab, BuildStarsEffect);
}

}  // namespace dozen::DrawLines
