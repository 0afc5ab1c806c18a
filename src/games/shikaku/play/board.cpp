/*
 * Runs one level at a time. Each frame turns the pointer into strokes of the brush on the grid in
 * GameData, copies every newly painted cell to the BoardView and checks all regions again; a win
 * goes to MainScript. The grid has to be read by resetData before initGame builds a view of it,
 * and a level that could not be read gets a notice and no board. VisitHints holds the tip bought
 * for this visit.
 */
#include "games/shikaku/play/board.h"

#include <fmt/core.h>

#include "engine/input.h"
#include "engine/tween.h"
#include "games/shikaku/play/game_data.h"
#include "games/shikaku/play/game_manager.h"
#include "games/shikaku/play/main_script.h"
#include "platform/strings.h"

namespace dozen::shikaku {
namespace {

constexpr int kPaintNotes = 8;
constexpr Vec2 kCardPadding{56, 68};
constexpr float kCardSeconds = 0.2f;

/// The first level of numbers, and the first with shapes.
bool Teaches(const GameData& data) { return data.cLevel == 0 && data.difficulty <= 1; }

}  // namespace

void Shikaku::OnCreate() { visitTips_ = node().Add<VisitHints>(); }

void Shikaku::OnStart() {
  GameManager::getInstance().init();
  GameData::getInstance().resetData();
}

void Shikaku::initSingleMode() {
  GameData::getInstance().resetData();
  initGame();
}

void Shikaku::initGame() {
  // Has to pass false: clear(true) comes back here through initSingleMode and would never end.
  clear(false);
  const std::optional<Grid>& grid = GameData::getInstance().grid;
  failureNotice->SetActive(!grid);
  if (!grid) return;

  gridContainer_ = boardParent->AddChild("gridContainer").Add<BoardView>();
  gridContainer_->Build(grid->levelData());
  const GameData& data = GameData::getInstance();
  visitTips_->Begin("fill_visit_tip", fmt::format("{}_{}", data.difficulty, data.cLevel));
  // Each visit of a level, a retry included, may have one tip. A tip paid for shows the region that was paid
  // for, which the board as it stood then decided.
  if (visitTips_->Bought() > 0) {
    // A stored region that is not a number from 1 to `regions` is replaced by the grid's own
    // choice.
    const int regions = grid->levelData().RegionCount();
    ShowTip(ParseNumber<int>(visitTips_->Shown(), 1, regions).value_or(grid->RegionForTip()));
  }
  if (data.main) data.main->tipButton->SetInteractable(visitTips_->Bought() == 0);
  // Extent is in the view's units, so it is scaled to design units before the padding is added.
  tween::SizeTo(*card, gridContainer_->Extent() * boardParent->Scale() + kCardPadding, kCardSeconds);
  UpdateHelp();
}

void Shikaku::clear(bool restart) {
  // The reference is emptied before the node is destroyed, so HasBoard is false from here on.
  if (gridContainer_) std::exchange(gridContainer_, nullptr)->node().Destroy();
  failureNotice->SetActive(false);
  brush_ = {};
  tipRegion_.reset();
  visitTips_->End();
  if (restart) initSingleMode();
}

void Shikaku::OnUpdate() {
  const GameData& data = GameData::getInstance();
  if (data.isLock || data.isWin || !HasBoard()) {
    isMoving_ = false;
    return;
  }

  const std::optional<Cell> cell = gridContainer_->CellAt(Input::PointerPosition());
  if (Input::PointerDown()) {
    isMoving_ = true;
    cellsPainted_ = 0;
    if (cell) brush_.Press(*data.grid, *cell);
  }
  // Handled before painting: on the frame in which the finger lifts, isMoving_ is already false
  // and no cell is painted.
  if (Input::PointerUp()) {
    isMoving_ = false;
    checkAllCorrect();
  }
  if (isMoving_ && cell) PaintTowards(*cell);
}

void Shikaku::PaintTowards(Cell cell) {
  if (!brush_.MoveTo(*GameData::getInstance().grid, cell)) return;
  gridContainer_->ShowPaint(cell, brush_.currentColor());
  // The ninth and later cells of a stroke repeat "paint8".
  GameManager::getInstance().playSfx(fmt::format("paint{}", std::min(++cellsPainted_, kPaintNotes)));
  checkAllCorrect();
}

void Shikaku::checkAllCorrect() {
  GameData& data = GameData::getInstance();
  const int regions = data.grid->levelData().RegionCount();
  // checkCorrect adds to this count, so each full check must start from zero.
  data.nCorrect = 0;
  for (int k = 1; k <= regions; ++k) checkCorrect(k);

  if (data.nCorrect < regions || !data.grid->IsFull()) return UpdateHelp();
  gridContainer_->Celebrate();
  visitTips_->End();
  data.main->gameWin();
}

void Shikaku::checkCorrect(int k) {
  GameData& data = GameData::getInstance();
  const bool correct = data.grid->IsCorrect(k);
  data.nCorrect += correct;
  // Regions are checked again after each painted cell, but ShowStar returns true only for a star
  // that was dark, so the sound is not repeated.
  if (gridContainer_->ShowStar(k, correct)) GameManager::getInstance().playSfx("star");
}

void Shikaku::ShowTip(int region) {
  tipRegion_ = region;
  gridContainer_->ShowTip(region);
  GameManager::getInstance().playSfx("tip");
  UpdateHelp();
}

void Shikaku::ShowBoughtTip() {
  const int region = GameData::getInstance().grid->RegionForTip();
  // The region is chosen once and stored as text, so initGame can show the same one again.
  visitTips_->Buy(std::to_string(region));
  ShowTip(region);
}

void Shikaku::UpdateHelp() {
  const GameData& data = GameData::getInstance();
  if (tipRegion_ && data.grid->CoversSolution(*tipRegion_) && data.grid->IsCorrect(*tipRegion_)) {
    tipRegion_.reset();
    gridContainer_->HideTip();
  }
  if (Teaches(data)) gridContainer_->Demonstrate(tipRegion_.value_or(data.grid->RegionForTip()));
}

}  // namespace dozen::shikaku
