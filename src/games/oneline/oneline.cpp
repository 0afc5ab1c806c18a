/*
 * Enters the game's two scenes and four templates in the catalogue, each under its path and with
 * the function that builds it.
 */
#include "games/oneline/oneline.h"

#include "engine/scenes.h"
#include "games/oneline/play/content.h"
#include "games/oneline/scenes/scenes.h"

namespace dozen::OneLine {

void Register() {
  const Catalog catalog("oneline");
  catalog.AddScene("OneLine/LevelSelection", BuildSelectionScene, kSelectionScene);
  // The position must be the one that Scenes::Load is given, as when a level is reset.
  catalog.AddScene("OneLine/GameScene", BuildGameScene, kGameScene);
  catalog.AddTemplate(kWayTemplate, BuildWay);
  catalog.AddTemplate(kArrowTemplate, BuildArrow);
  catalog.AddTemplate(kPulseTemplate, BuildPulse);
  catalog.AddTemplate(kStepLabelTemplate, BuildStepLabel);
}

}  // namespace dozen::OneLine
