/*
 * Registers the game's three scenes and two dialogs, each with the function that builds it.
 */
#include "games/brisolt/brisolt.h"

#include "engine/scenes.h"
#include "games/brisolt/play/content.h"
#include "games/brisolt/scenes/scenes.h"

namespace dozen::Brisolt {

void Register() {
  const Catalog catalog("brisolt");
  // The last argument is the same constant that CompleteDialog passes to LoadScene, so the two
  // stay in step.
  catalog.AddScene("Brisolt/_Scenes/SelectWorld", BuildWorldScene, kWorldScene);
  catalog.AddScene("Brisolt/_Scenes/SelectLevel", BuildLevelScene, kLevelScene);
  catalog.AddScene("Brisolt/_Scenes/Main", BuildPlayScene, kPlayScene);
  catalog.AddTemplate(kPauseDialog, BuildPauseDialog);
  catalog.AddTemplate(kCompleteDialog, BuildCompleteDialog);
}

}  // namespace dozen::Brisolt
