/*
 * Keeps the first facade as the instance and readies its data before the screens.
 */
#include "games/sudoku/play/game_facade.h"

namespace dozen::Sudoku {

void GameFacade::OnCreate() {
  if (Instance()) return node().Destroy();
  BecomeInstance();
  dataManager.OnInit();
  uIManager.emplace(*this).OnInit();
}

}  // namespace dozen::Sudoku
