// The play screen around the board: its titles and its buttons.
#pragma once

#include "games/pipes/play/game_play_manager.h"
#include "kit/base_controller.h"

namespace dozen::Plumber {

class GameScene : public kit::BaseController {
 public:
  Ref<GamePlayManager> board;
  Ref<Text> titleLevelGroupLbl, titleLevelNoLbl;
  Ref<Image> titleBG;
  /// The price and the label on the menu's next button.
  Ref<Node> skipCoinObj, skipTextObj;

  void UpdateUI();
  void OnHintBtn();
  void OnUndoBtn();
  void OnRestart();
  void OnBackBtn();
  void OnHomeBtn();
  void ShowMenuPopup();
  void OnGameOverCloseBtn();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace dozen::Plumber
