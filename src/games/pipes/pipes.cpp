/*
 * Enters the home and game scenes in the "pipes" catalog, pairing each scene's name with its
 * builder.
 */
#include "games/pipes/pipes.h"

#include "engine/scenes.h"
#include "games/pipes/play/content.h"
#include "games/pipes/scenes/scenes.h"

namespace dozen::Plumber {

void Register() {
  const Catalog catalog("pipes");
  catalog.AddScene(kHomeScene, BuildHomeScene);
  catalog.AddScene(kGameScene, BuildGameScene);
}

}  // namespace dozen::Plumber
