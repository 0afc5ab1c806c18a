/*
 * Fills the "ballpath" catalog, pairing each scene or template name with the function that builds
 * it.
 */
#include "games/ballpath/ballpath.h"

#include "engine/scenes.h"
#include "games/ballpath/play/content.h"
#include "games/ballpath/scenes/scenes.h"

namespace dozen::Wendary {

void Register() {
  const Catalog catalog("ballpath");
  catalog.AddScene(kHomeScene, BuildHomeScene);
  // The last argument is the scene's position in the app's scene list, by which the controllers
  // load it, so the two constants must stay in step.
  catalog.AddScene("Wendary/_Scenes/SelectWorld", BuildWorldScene, kWorldScene);
  catalog.AddScene("Wendary/_Scenes/SelectLevel", BuildLevelScene, kLevelScene);
  catalog.AddScene("Wendary/_Scenes/Main", BuildPlayScene, kPlayScene);

  catalog.AddTemplate(kTilePrefab, BuildTile);
  catalog.AddTemplate(kTileHintPrefab, BuildTileHint);
  catalog.AddTemplate(kBallPrefab, BuildBall);
  catalog.AddTemplate(kStarPrefab, BuildStar);
  catalog.AddTemplate(kPauseDialog, BuildPauseDialog);
  catalog.AddTemplate(kWinDialog, BuildWinDialog);
  catalog.AddTemplate(kRateDialog, BuildRateDialog);
}

}  // namespace dozen::Wendary
