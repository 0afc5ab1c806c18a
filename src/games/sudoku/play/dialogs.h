// The three dialogs that open over a board.
#pragma once

#include <string>

#include "games/sudoku/play/game_panel.h"
#include "games/sudoku/play/page_scroll.h"

namespace dozen::Sudoku {

/// What the pause and congratulation dialogs have in common.
class BoardDialog : public BasePanel {
 public:
  /// The board that opened it.
  Ref<GamePanel> currentGamePanel;
  Ref<Node> shade, card;

  void GoLevelSelection_btnOnClick();
  void Replay_btnOnClick();

 protected:
  /// Comes to the front, eases in and asks for the advert of this placement.
  void Open(const std::string& placement);
};

class PausePanel : public BoardDialog {
 public:
  /// It opens a frame later.
  void OnEnter() override { StartRoutine(OpenNextFrame()); }

  void GoHome_btnOnClick();
  void Continue_btnOnClick();

 private:
  Routine OpenNextFrame();
};

class CongratulationsPanel : public BoardDialog {
 public:
  Ref<Text> timerText;
  Ref<Node> trophy;
  /// Turn behind the trophy while the dialog is open.
  Ref<Node> rays;

  void OnEnter() override;
  void OnExit() override;
  /// To the level list.
  void GoBack() override;

  /// After a size's last level, plays that one again.
  void NextLevel_btnOnClick();
};

class HelpPanel : public BasePanel {
 public:
  Ref<PageScroll> pageScroll;

  void OnEnter() override;

  void NextPage_btnOnClick() { TurnPage(1); }
  void PreviousPage_btnOnClick() { TurnPage(-1); }

 protected:
  void OnCreate() override { pageScroll->EndDrag.Connect(*this, &HelpPanel::EndDrag); }
  void AdaptToTheScreen_1920_1200() override;
  void PadScreen() override;

 private:
  void TurnPage(int step);
  void MoveToCurrentPage();
  void EndDrag(float pages);

  /// From 1.
  int currentPage = 1;
};

}  // namespace dozen::Sudoku
