/*
 * Waits for the board to report its level, then explains a failed load or, on level 1 of world 1,
 * shows the player what to do. There a hand demonstrates one move and is aimed again after each
 * move and undo. On other levels that load, the sentence and the hand are left alone.
 */
#include "games/klotski/play/guide.h"

#include "games/klotski/play/level_controller.h"
#include "kit/dialog_controller.h"
#include "style/basics.h"
#include "style/displays.h"
#include "style/effects.h"

namespace dozen::Klotski {
namespace {

// True if the bar covers the row: one at y 2 with height 2 covers rows 2 and 3, but not 4.
bool CrossesRow(const BarInfo& bar, int row) { return bar.pos.y <= row && row < bar.pos.y + bar.size.y; }

}  // namespace

// Connected on creation, because the board emits onLoaded from its OnStart and a later connection
// could miss it.
void Guide::OnCreate() { board->onLoaded.Connect(*this, &Guide::OnLoaded); }

void Guide::OnLoaded(bool playable) {
  if (!playable) {
    sentence->text = style::UnloadableLevelText();
  } else if (LevelController::GetCurrentWorld() == 1 && LevelController::GetCurrentLevel(1) == 1) {
    sentence->text =
        Tr("滑开挡路的方块，把红色方块推向出口。", "Clear the way, then push the red bar to the gate.");
    board->onChanged.Connect(*this, &Guide::PointAtNextMove);
    pointing_ = true;
    // onChanged comes only with a move or an undo, so the first hint has to be given here.
    PointAtNextMove();
  }
}

void Guide::OnUpdate() {
  if (pointing_) hand->SetActive(!board->IsSolved() && !kit::DialogController::IsDialogShowing());
}

// The first level has a single bar in the way, so there is no need to search.
void Guide::PointAtNextMove() {
  hand->BringToFront();
  const Bar& red = *board->redBar();
  for (const Bar* bar : board->listBars()) {
    if (bar->info.pos.x <= red.info.pos.x || !CrossesRow(bar->info, red.info.pos.y)) continue;
    BarInfo aside = bar->info;
    aside.pos.y = bar->limit.lower;
    // Down is tried first, then up. For a bar 2 high with limits 2 to 5 and the red bar in row 3,
    // the lowest place covers rows 2 and 3 and still blocks; 5 + 1 - 2 = 4 puts it on rows 4 and
    // 5, clear of the way.
    if (CrossesRow(aside, red.info.pos.y)) aside.pos.y = bar->limit.upper + 1 - aside.size.y;
    style::Demonstrate(*hand, {bar->node().Position(), CentreOf(aside, bar->barSize)});
    return;
  }
  style::Demonstrate(*hand, {red.node().Position(), red.node().Position() + Vec2{2 * red.barSize, 0}});
}

}  // namespace dozen::Klotski
