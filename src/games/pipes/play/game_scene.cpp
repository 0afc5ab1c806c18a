/*
 * Connects the play screen's buttons and the back key to the board. Most handlers first ask the
 * board about its state, so that a button does nothing once the level is won or while its result
 * shows. The board does the actual turning, hinting and skipping.
 */
#include "games/pipes/play/game_scene.h"

#include "engine/scenes.h"
#include "games/pipes/play/content.h"
#include "games/pipes/play/game_manager.h"
#include "kit/dialog_controller.h"
#include "services/config.h"
#include "services/hints.h"
#include "services/music.h"
#include "style/basics.h"

namespace dozen::Plumber {

void GameScene::OnStart() {
  BaseController::OnStart();
  Music::Play(Track::MainMusic);
}

void GameScene::OnUpdate() {
  // The key is asked for last, so it is not taken while the menu or the result is showing.
  if (!board->menuPopup->IsSeen() && !board->IsShowingResult() && kit::TakeScreenKey()) ShowMenuPopup();
}

void GameScene::UpdateUI() {
  const LevelGroup& group = GameManager::Get().currentLevelGroup();
  titleLevelGroupLbl->text = GroupName(group);
  titleLevelNoLbl->SetNumber(GameManager::Get().CurrentLevelNo());
  titleLevelNoLbl->color = Color::Hex(group.bgColor);
  titleBG->SetSprite(group.LevelHeaderBG);
}

void GameScene::OnHintBtn() {
  if (board->isGameOver()) return;
  Sound::Click();
  // The hint is given inside the callback, whose result tells the payment whether there was a
  // board to give it on.
  PayForHint([this] { return board->GiveHint(); });
}

void GameScene::OnUndoBtn() {
  if (board->isGameOver()) return;
  Sound::Click();
  board->Undo();
}

void GameScene::OnRestart() {
  Sound::Click();
  // Hints already given are stored, so they are fixed again after the reload, while the time of
  // play and the undo list start afresh.
  Scenes::Load(kGameScene);
}

void GameScene::OnBackBtn() {
  PlayBackButton();
  // Makes the home screen open this group's level list, which OnHomeBtn leaves closed.
  GameManager::Get().openLevelSelection = true;
  Scenes::Load(kHomeScene);
}

void GameScene::OnHomeBtn() {
  if (board->IsShowingResult()) return;
  Sound::Click();
  Scenes::Load(kHomeScene);
}

void GameScene::ShowMenuPopup() {
  // Between two levels the menu would show the old level's price and charge the new one's.
  if (board->IsShowingResult() || board->IsLeaving()) return;
  const GameManager& game = GameManager::Get();
  // The same test as in NextGame, so the label agrees with what the button will charge.
  const bool costs = game.CurrentLevelNo() > CompletedLevel(game.currentLevelGroup());
  const bool isTooDear = costs && Config::SharedConfig().MyCoin() < GameConfig::numCoinForSkipGame;
  skipCoinObj->SetActive(costs).Parent()->SetAlpha(isTooDear ? 0.45f : 1);
  skipTextObj->SetX((costs ? -19 : 12) * kUnit).Get<Text>().text =
      costs ? Tr("跳过", "Skip") : Tr("下一关", "Next");
  Sound::Click();
  board->menuPopup->Open();
}

void GameScene::OnGameOverCloseBtn() {
  PlayBackButton();
  board->gameOverPopup->Close();
}

}  // namespace dozen::Plumber
