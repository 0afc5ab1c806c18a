/*
 * Enters the builders of the scene and templates in the catalog under the names from Constants, so
 * that they can be looked up by name.
 */
#include "games/kelvaro/kelvaro.h"

#include "engine/scenes.h"
#include "games/kelvaro/play/constants.h"
#include "games/kelvaro/scenes/scenes.h"

namespace dozen::Kelvaro {

void Register() {
  const Catalog catalog("kelvaro");
  catalog.AddScene(Constants::kScene, BuildScene);

  // A template added to Constants needs a line here too, or its name leads to no builder.
  catalog.AddTemplate(Constants::kCellPrefab, BuildCell);
  catalog.AddTemplate(Constants::kDirChangerPrefab, BuildDirectionChanger);
  catalog.AddTemplate(Constants::kStarPrefab, BuildStar);
  catalog.AddTemplate(Constants::kColorChangerPrefab, BuildColorChanger);
  catalog.AddTemplate(Constants::kTeleportPrefab, BuildTeleport);
  catalog.AddTemplate(Constants::kSquarePrefab, BuildSquare);
  catalog.AddTemplate(Constants::kLevelButtonPrefab, BuildLevelButton);
}

}  // namespace dozen::Kelvaro
