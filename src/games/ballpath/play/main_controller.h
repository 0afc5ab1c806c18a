// The play scene around the board: loads the level, records its completion and opens the dialogs.
#pragma once

#include "games/ballpath/play/board.h"
#include "kit/base_controller.h"
#include "kit/buttons.h"

namespace dozen::Wendary {

/// It goes on the scene's canvas.
class MainController : public kit::BaseController, public Singleton<MainController> {
 public:
  /// What "BoardBack" is scaled to on a very tall screen.
  static constexpr float kTallBoardScale = 1.4f;

  Ref<Board> board;
  /// The back key presses it.
  Ref<kit::ButtonPause> pauseButton;

  bool isComplete() const { return board->IsSolved(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void FitToScreen();
  void AskRate();
  void OnComplete();
  void OnBallToGoal();
};

}  // namespace dozen::Wendary
