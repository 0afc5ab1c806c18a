// The screen on which a level is played.
#pragma once

#include <map>
#include <vector>

#include "engine/ui/button.h"
#include "games/sudoku/play/base_panel.h"
#include "games/sudoku/play/candidate_number_item.h"
#include "games/sudoku/play/grid_item.h"
#include "games/sudoku/play/tutorial.h"
#include "games/sudoku/rules/level.h"
#include "games/sudoku/rules/screen_table.h"

namespace dozen::Sudoku {

/// Its cells are made once. Each visit starts the facade's current level afresh, with one hint.
class GamePanel : public BasePanel {
 public:
  explicit GamePanel(GameType type) : size(SizeOf(type)) {}

  const BoardSize& size;
  /// The parent of the boxes, and their places in it.
  Ref<Node> placeGridBox;
  GridLayout palaceLayout;
  /// The number bar: a child for each digit.
  Ref<Node> candidateNumberBox;
  Ref<Text> showTimerText, levelIdText;
  Ref<Tutorial> tutorialPanel;
  /// Its own image shows while it is armed, and its first child's once it is used.
  Ref<Button> prompt_btn;

  /// Row by row from the top left.
  const std::vector<Ref<GridItem>>& Cells() const { return gridItemList; }

  void OnEnter() override;
  void OnPause() override { SetState(State::Behind); }
  void OnResume() override;
  void OnExit() override;
  void GoBack() override;

  void Pause_btnOnClick();
  void GoHelp_btnOnClick();
  void Prompt_btnOnClick();
  /// Starts the current level within this visit: neither the hint nor a finished tutorial comes back.
  void Replay_btnOnClick();

 protected:
  void OnCreate() override;
  void AdaptToTheScreen_19_9() override;
  void AdaptToTheScreen_1920_1200() override;
  void PadScreen() override;

 private:
  void InitPalaceGridBox();
  void InitCandidateNumberBox();
  void InitGridItemValues();
  void InitPrompt_btn() { ArmPrompt(size.hasSolution); }
  void ArmPrompt(bool armed);
  void StartLevel();
  void RunClockUnlessTeaching();
  void LightNumbers(const std::vector<int>& digits);

  void GridItemOnClick(GridItem& cell, const std::vector<int>* candidates);
  void CandidateNumberItemOnClick(int number);
  bool IsSolved() const;
  void CurrentLevelSucceeded(const GridItem& lastCell);
  void OpenDialog(UIPanelType type);

  std::vector<Ref<GridItem>> gridItemList;
  std::map<int, Ref<CandidateNumberItem>> candidateNumberItemDict;
  Ref<GridItem> currentGridItem;
  SudokuLevel currentLevel;
};

using Sudoku_Four_GamePanel = OfSize<GamePanel, GameType::Sudoku_Four>;
using Sudoku_Six_GamePanel = OfSize<GamePanel, GameType::Sudoku_Six>;
using Sudoku_Nine_GamePanel = OfSize<GamePanel, GameType::Sudoku_Nine>;

}  // namespace dozen::Sudoku
