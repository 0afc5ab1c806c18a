/*
 * Adds the scene to the "stackwell" catalog, handing over BuildScene without calling it.
 */
#include "games/stackwell/stackwell.h"

#include "engine/scenes.h"
#include "games/stackwell/scenes/scenes.h"

namespace dozen::Stackwell {

void Register() { Catalog("stackwell").AddScene("Stackwell", BuildScene); }

}  // namespace dozen::Stackwell
