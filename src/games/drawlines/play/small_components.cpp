/*
 * Loads the main scene after a delay, and creates an effect template on the asking node.
 */
#include "games/drawlines/play/small_components.h"

#include "engine/scenes.h"
#include "games/drawlines/play/content.h"

namespace dozen::DrawLines {

void Logo::OnStart() {
  After(sleepTime, [] { Scenes::Load(kMainScene); });
}

void StarsEffect::CreateStarsEffect() { Instantiate(effect, &node()); }

}  // namespace dozen::DrawLines
