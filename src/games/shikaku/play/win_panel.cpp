/*
 * Shows the box after a win and carries out the player's choice once the box has shrunk again. The
 * three buttons set cLevel or isOver and start the hiding; OnHidden then reads that state to
 * decide what becomes of the board.
 */
#include "games/shikaku/play/win_panel.h"

#include "games/shikaku/play/board.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/main_script.h"
#include "style/effects.h"

namespace dozen::shikaku {
namespace {

constexpr float kShowSeconds = 1, kHideSeconds = 0.4f;

}  // namespace

void WinPanel::OnEnable() {
  // Levels count from 0, so with 10 of them level 9 is the last and gets the trophy.
  const bool hasNext = GameData::getInstance().cLevel < totalLevel - 1;
  node().Child("bg/btnConti").SetActive(hasNext);
  node().Child("bg/trophy").SetActive(!hasNext);
}

void WinPanel::showHidePanel() {
  // Takes the permission and leaves it false until the animation ends, so a call in between does
  // nothing.
  if (!std::exchange(canShow_, false)) return;
  Node& box = node().Child("bg");
  if (isShowed_) {
    tween::ScaleTo(box, 0, kHideSeconds).SetEase(Ease::InBack).OnComplete([this] { OnHidden(); });
    return;
  }
  style::Confetti();
  tween::ScaleTo(box.SetScale(0), 1, kShowSeconds).SetEase(Ease::OutElastic).InRealTime().OnComplete([this] {
    isShowed_ = canShow_ = true;
  });
}

void WinPanel::OnHidden() {
  isShowed_ = false;
  canShow_ = true;
  // Switched off so that the next win activates the node again and OnEnable runs anew.
  node().SetActive(false);

  const GameData& data = GameData::getInstance();
  if (!data.isWin) return;
  // On the way back to the grid isOver is set, and loadLevelScene clears the board instead.
  if (!data.isOver) data.main->board->clear(true);
  data.main->refreshView();
}

void WinPanel::OnContinueEventHandler() {
  if (!IsAtRest()) return;
  Click();
  showHidePanel();
  int& level = GameData::getInstance().cLevel;
  // Changed as the box begins to shrink, so OnHidden, 0.4 seconds later, already finds the new
  // level.
  level = (level + 1) % totalLevel;
}

void WinPanel::OnRetryEventHandler() {
  if (!IsAtRest()) return;
  Click();
  showHidePanel();
}

void WinPanel::OnBackHandler() {
  if (!IsAtRest()) return;
  // Set before the rest, because both OnHidden and loadLevelScene go by it.
  GameData::getInstance().isOver = true;
  showHidePanel();
  StartRoutine(LeaveNextFrame());
}

Routine WinPanel::LeaveNextFrame() {
  co_await NextFrame();
  GameData::getInstance().main->loadLevelScene();
}

}  // namespace dozen::shikaku
