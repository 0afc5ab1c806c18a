// The puzzle in play: follows the finger, checks the regions and reports the win.
#pragma once

#include "games/shikaku/play/board_view.h"
#include "services/hints.h"

namespace dozen::shikaku {

class Shikaku : public Component {
 public:
  /// The parent of each level's cells, in the units of a `BoardView`.
  Ref<Node> boardParent;
  /// What lies behind the cells, in design units. It takes the shape of each board.
  Ref<Node> card;
  /// Shown in place of a level that cannot be read.
  Ref<Node> failureNotice;

  /// Reads the current level and builds its board.
  void initSingleMode();
  /// Builds the board of the level that was read last.
  void initGame();
  /// Takes the board away; with `restart`, builds the current level on a blank one.
  void clear(bool restart);
  bool HasBoard() const { return gridContainer_; }

  /// Checks every region, and reports the win once all are correct and no cell is blank.
  void checkAllCorrect();
  /// Shows the star of region `k`, and counts it, exactly when it is correct.
  void checkCorrect(int k);

  /// Marks the cells of a region that is not yet correct, until they have been painted.
  void ShowTip(int region);
  /// Shows the tip that has just been paid for, and stores it for this visit of the level.
  void ShowBoughtTip();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PaintTowards(Cell cell);
  void UpdateHelp();

  Ref<BoardView> gridContainer_;
  Brush brush_;
  bool isMoving_ = false;
  /// Since the finger went down; each sounds a note higher.
  int cellsPainted_ = 0;
  std::optional<int> tipRegion_;
  Ref<VisitHints> visitTips_;
};

}  // namespace dozen::shikaku
