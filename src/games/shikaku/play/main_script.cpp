/*
 * Runs the panel around the board: it starts the level, keeps the labels up to date, answers the
 * win and leads back to the level grid. It shares its state with the other panels through
 * GameData, where it registers itself as `main`. There cLevel says which level is meant, isLock
 * holds off input during a slide, and isWin and isOver tell how far the end of a level has come.
 */
#include "games/shikaku/play/main_script.h"

#include <fmt/core.h>

#include "engine/scenes.h"
#include "games/shikaku/play/board.h"
#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/level_menu.h"
#include "games/shikaku/play/transitions.h"
#include "games/shikaku/play/win_panel.h"
#include "style/basics.h"

namespace dozen::shikaku {
namespace {

/// Lets the win panel close before the slide.
constexpr float kLeaveDelay = 0.4f;

}  // namespace

void MainScript::OnStart() {
  GameData::getInstance().main = *this;
  refreshView();
  // With a level menu in the scene the panel waits on the right and no level is started here.
  FindNode(kLevelMenuRoot) ? Put(node(), Side::Right) : init();
}

void MainScript::init() {
  board->initSingleMode();
  refreshView();
}

void MainScript::refreshView() {
  const GameData& data = GameData::getInstance();
  tipCount->SetNumber(data.tipRemain);
  // cLevel counts from 0, so 4 is shown as level 5.
  levelLabel->text = Tr(fmt::format("第{}关", data.cLevel + 1), fmt::format("Level {}", data.cLevel + 1));
}

void MainScript::gameWin() {
  GameData& data = GameData::getInstance();
  GameManager::getInstance().playSfx("win");
  data.isWin = true;
  // Activating the node runs the win panel's OnEnable, which chooses between the continue button
  // and the trophy before the box grows.
  winPanel->node().SetActive(true);
  winPanel->showHidePanel();
  data.SaveWin();
  GameManager::getInstance().submitGameCenter();
}

void MainScript::OnRetryClick() {
  const GameData& data = GameData::getInstance();
  if (data.isLock || data.isWin) return;
  Click();
  board->clear(true);
}

// Also called by the win panel's back button, which sets isOver first. Without that, a won level
// would be turned away below.
void MainScript::loadLevelScene() {
  GameData& data = GameData::getInstance();
  // A second finger may let go of the button after the win; the win panel then decides.
  if (data.isLock || (data.isWin && !data.isOver)) return;
  Click();
  Node* levelMenu = FindNode(kLevelMenuRoot);
  if (!levelMenu) return Scenes::Load(kLevelMenuScene);

  // Held until this panel is off the screen, so that a second call cannot start the slides again.
  data.isLock = true;
  LevelMenu& menu = levelMenu->Get<LevelMenu>();
  // The menu is brought up to date while still out of view, so it slides in with the solved levels
  // marked and the right page showing.
  menu.refreshView();
  menu.ShowPageOf(data.cLevel);
  board->clear(false);
  Slide(*levelMenu, Side::InView).SetDelay(kLeaveDelay);
  Slide(node(), Side::Right).SetDelay(kLeaveDelay).OnComplete([&data] { data.isLock = false; });
}

void MainScript::buttonHandler(const Node& button) {
  Click();
  if (button.Name() == "btnMain") fade->ToBlackAndLoad(kMainMenuScene);
  if (button.Name() == "btnMenu") fade->ToBlackAndLoad(kLevelMenuScene);
}

}  // namespace dozen::shikaku
