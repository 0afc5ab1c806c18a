/*
 * Pairs resource paths with builder functions, handed over uncalled, in the catalog "hub".
 */
#include "hub/hub.h"

#include "engine/scenes.h"
#include "hub/scenes.h"

namespace dozen {

void RegisterHub() {
  const Catalog catalog("hub");
  catalog.AddScene("Brisolt/_Scenes/Home", hub::BuildHome, 0);
  catalog.AddTemplate("Prefabs/EliminateMode", hub::BuildEliminatePage);
}

}  // namespace dozen
