// The screen that lists one size's levels, page by page.
#pragma once

#include <map>

#include "engine/ui/grid_layout.h"
#include "games/sudoku/play/base_panel.h"
#include "games/sudoku/play/level_item.h"
#include "games/sudoku/play/page_scroll.h"

namespace dozen::Sudoku {

/// Pages count from 1. Each is built when it is first turned to, and then kept.
class LevelSelectionPanel : public BasePanel {
 public:
  static constexpr int kLevelsPerPage = 35;

  explicit LevelSelectionPanel(GameType type) : type(type) {}

  const GameType type;
  Ref<PageScroll> pageScroll;
  /// Where the buttons go on a page.
  GridLayout pageLayout;
  Ref<Node> selectPageBox;
  Ref<Text> pageText;
  /// Shown when the size has no levels.
  Ref<Node> emptyNotice;

  void OnEnter() override;
  void OnResume() override;
  void OnExit() override;

  void GoBack_btnOnClick();
  void PreviousPage_btnOnClick() { TurnPage(-1); }
  void NextPage_btnOnClick() { TurnPage(1); }

 protected:
  void OnStart() override { Init(); }
  void AdaptToTheScreen_1920_1200() override;
  void PadScreen() override;

 private:
  void Init();
  void LoadingPage(int page);
  void Refresh(LevelItem& item) const;
  void TurnPage(int step);
  void MoveToCurrentPage();
  void EndDrag(float pages);
  void PlaySudoku(int id);

  int totalNumberOfLevels = 0;
  int totalNumberOfPage = 1;
  int currentPage = 1;
  std::map<int, Ref<Node>> levelPageItemDict;
  std::map<int, Ref<LevelItem>> levelItemDict;
};

using Sudoku_Four_LevelSelectionPanel = OfSize<LevelSelectionPanel, GameType::Sudoku_Four>;
using Sudoku_Six_LevelSelectionPanel = OfSize<LevelSelectionPanel, GameType::Sudoku_Six>;
using Sudoku_Nine_LevelSelectionPanel = OfSize<LevelSelectionPanel, GameType::Sudoku_Nine>;

}  // namespace dozen::Sudoku
