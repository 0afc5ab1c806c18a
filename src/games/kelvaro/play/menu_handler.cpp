/*
 * Switches the menu between its screens by holding one state object at a time, and builds the
 * buttons of the level list. The controller's signals bring up the title and the result; the other
 * changes are asked for by button handlers and by the states themselves. Initialize must run after
 * the level manager's, because the list gets a button for each level read there.
 */
#include "games/kelvaro/play/menu_handler.h"

#include "engine/scenes.h"
#include "engine/ui/grid_layout.h"
#include "games/kelvaro/play/constants.h"
#include "games/kelvaro/play/game_installer.h"
#include "games/kelvaro/play/menu_states.h"
#include "platform/log.h"
#include "services/page.h"

namespace dozen::Kelvaro {

void MenuHandler::Initialize() {
  ChooseLevelsGrid();
  for (Node* panel : {scene.panelInGame, scene.panelLevelComplete, scene.panelPreInGame, scene.panelLine}) {
    panel->SetActive(false);
  }
  GameController& controller = game.gameController;
  controller.onLevelLoaded.Connect(*this, [this] { ChangeState(MenuStates::PreInGame); });
  controller.onResultDue.Connect(*this, [this] { ChangeState(MenuStates::LevelComplete); });
  // The controller calls this on a press without testing whether it is set, so it has to be
  // assigned before play begins.
  controller.isFieldCovered = [this] { return scene.panelPause->IsActive() || Page::AnyOpen(); };
  ChangeState(MenuStates::LevelChoose);
}

void MenuHandler::ChangeState(MenuStates state) {
  if (state_) state_->Stop();
  // The assignment destroys the old state, and its subscriptions with it, before Start connects
  // the new ones. On the first call there is no old state to stop.
  state_ = MenuStateFactory::Create(state, *this);
  state_->Start();
}

void MenuHandler::PlayMenuClick() const { game.audioPlayer.PlayOneShot(settings_.auUIClick); }

void MenuHandler::ResponseBtnHome() {
  // Comes first because it cancels the awaited result, which would otherwise open the result
  // screen over the level list.
  game.gameController.StopPlaying();
  ChangeState(MenuStates::LevelChoose);
  PlayMenuClick();
}

void MenuHandler::ResponseBtnBack() {
  PlayMenuClick();
  Scenes::Load(Constants::kHubScene);
}

void MenuHandler::ShowBackgrounds(bool shown) const {
  scene.uiBackGround->SetActive(shown);
  scene.uiBackGround1->SetActive(shown);
}

void MenuHandler::ChooseLevelsGrid() {
  scene.scrollView->node().Stretch({.top = scene.topObj->Size().y});
  const int levels = game.levelManager.LevelsQty();
  if (settings_.qtyBtnInColumns == 0) return Log::Error("QtyBtnInColumns == 0");
  // An empty list has to end here, since the layout below takes its measure from the first button.
  if (levels == 0) return Log::Error("Didn't find any levela");

  Node& content = scene.scrollView->Content();
  Node& holder = content.AddChild("Btns Holder");
  for (int index = 0; index < levels; ++index) {
    Node& node = Instantiate(Constants::kLevelButtonPrefab, &holder);
    node.SetName(index == 0 ? "BtnLevel" : "BtnLevel" + std::to_string(index));
    const style::LevelTile& tile = *BtnsChooseLvl.emplace_back(node.Get<BtnChooseLevel>())->tile;
    tile.number->SetNumber(index + 1);
    // The level travels as the text on its tile, which the level list's state turns back into a
    // number.
    tile.button->onClick.Connect(*this, [this, &tile] { scene.events->BtnLevelLoad(tile.number->text); });
  }

  const Vec2 button = BtnsChooseLvl.front()->node().Size();
  GridLayout{settings_.qtyBtnInColumns, button, settings_.gapBtnLvl}.Arrange(holder);
  const float gridHeight = holder.Size().y + settings_.gapBtnLvl.y;
  // Centres the grid in the content. Two rows of 100 with a gap of 34 are 234 high, so gridHeight
  // is 268, the content is 368 and the grid's centre lies 184 below the top.
  holder.AnchorAt(Anchor::kTop, {0, -gridHeight / 2 - button.y / 2});
  content.SetSize({scene.scrollView->node().Size().x, button.y + gridHeight});
}

}  // namespace dozen::Kelvaro
