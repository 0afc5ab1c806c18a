// The launcher: what the hub's buttons do.
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace dozen::hub {

/// Every handler clicks first. A game starts a moment later, so that the click is heard and the button seen
/// to rise. What a game is told at its launch is in `Launch()`.
class ButtonEliminate : public Component {
 public:
  void GoTwinkle();
  void GoStackwell();
  /// `mode` is the block puzzle's board.
  void GoShapesTenfold(int mode);
  void GoHexShapes();
  void GoFillBlocks();
  void GoDrawLine();
  void GoWendary();
  void GoUnblock();
  /// Admits the player once in a run.
  void GoKelvaro();
  void GoSudoku();
  void GoOneLine();
  void GoPlumber();
  void GoUnknow();

  /// Opens the sub-page of quick games.
  void GoEliminate();
  /// On the sub-page's own launcher, closes it.
  void closeEliminate();
  void GoRegister();
  void GoStore();

 private:
  void StartGame(std::string scene, std::function<void()> atLoad = {});
};

}  // namespace dozen::hub
