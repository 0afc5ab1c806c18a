/*
 * Enters the block puzzle's scene, bomb label and windows in a catalog, each as a name with the
 * function that builds it.
 */
#include "games/blocks/blocks.h"

#include "engine/scenes.h"
#include "games/blocks/play/content.h"
#include "games/blocks/scenes/scenes.h"

namespace dozen::blocks {

void Register() {
  const Catalog catalog("blocks");
  catalog.AddScene(kScene, BuildMainScene);
  catalog.AddTemplate(kBombLabelPrefab, BuildBombLabel);

  // The folder and the window's name are joined with nothing between them, so a separator has to
  // be part of one of the two.
  const auto addWindow = [&catalog](std::string_view name, TemplateBuilder build) {
    catalog.AddTemplate(std::string(Window::kFolder).append(name), std::move(build));
  };
  addWindow(Window::kGamePlay, BuildGamePlay);
  // The same builder as the line above under a second name, so a change to BuildGamePlay reaches
  // both windows.
  addWindow(Window::kHexGamePlay, BuildGamePlay);
  addWindow(Window::kGuidedGame, BuildGuidedGame);
  addWindow(Window::kModeMenu, BuildModeMenu);
  addWindow(Window::kWelcome, BuildWelcome);
  addWindow(Window::kBeforeGuide, BuildBeforeGuide);
  addWindow(Window::kAfterGuide, BuildAfterGuide);
  addWindow(Window::kTimerIntro, BuildTimerIntro);
  addWindow(Window::kPlusIntro, BuildPlusIntro);
  addWindow(Window::kBombIntro, BuildBombIntro);
  addWindow(Window::kGameOver, BuildGameOver);
  addWindow(Window::kQuit, BuildQuitWindow);
  addWindow(Window::kAbandon, BuildAbandonWindow);
  addWindow(Window::kStore, BuildStoreWindow);
  addWindow(Window::kRating, BuildRatingWindow);
  addWindow(Window::kMessage, BuildMessageWindow);
}

}  // namespace dozen::blocks
