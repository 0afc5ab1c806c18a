/*
 * Builds the current level on start and then carries each move through. A bar that ends its drag
 * on another cell has its move counted, the limits of all bars renewed, the step stored for undo
 * and the win tested, in that order. Each bar holds its own cell in its info, and the layout given
 * to the rules is gathered from there anew each time. Once solved_ is set, neither drags nor undo
 * are accepted.
 */
#include "games/klotski/play/bar_region.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/tween.h"
#include "games/klotski/play/content.h"
#include "games/klotski/play/end_level_dialog.h"
#include "games/klotski/play/game_state.h"
#include "games/klotski/play/level_controller.h"
#include "games/klotski/rules/const.h"
#include "kit/dialog_controller.h"
#include "services/ads.h"

namespace dozen::Klotski {
namespace {

constexpr float kCellsPastGate = 4;
constexpr float kLeavingSpeed = 800;
constexpr float kEndDialogDelay = 0.5f;

}  // namespace

void BarRegion::OnStart() {
  const int world = LevelController::GetCurrentWorld();
  const int level = LevelController::GetCurrentLevel(world);
  titleText->text = fmt::format("{} {:02}", WorldName(world), level);
  // The fallback makes a level without a stored best count show 0.
  bestMoveText->SetNumber(LevelController::GetBestMove(world, level, 0));
  const bool loaded = LoadJsonLevel(world, level);
  ShowMoveCount();
  exitGate->node().SetActive(loaded);
  if (loaded) PlaceExitGate();
  onLoaded.Emit(loaded);
}

bool BarRegion::LoadJsonLevel(int world, int level) {
  // The assignment yields the optional kept in GameState, so the reference names that stored level
  // and not a temporary.
  const std::optional<Level>& loaded = GameState::Get().LoadedLevelNode = Utils::LoadLevelJson(world, level);
  if (!loaded) return false;

  designMove_ = loaded->designMove;
  matrixSize_ = loaded->layout.matrix;
  // Integer division keeps cell edges on whole units, and the background shrinks to match: a
  // matrix of 6 gives cells of 78 and a board of 468 rather than 470.
  const int wholeUnits = kBoardSide / matrixSize_;
  barSize_ = static_cast<float>(wholeUnits);
  boardBackground->SetSprite(boardSprites.at(matrixSize_ - kMinMatrix));
  boardBackground->node().SetSize(barSize_ * matrixSize_);
  for (const BarInfo& info : loaded->layout.bars) SpawnABar(info);
  UpdateBarLimit();
  return true;
}

void BarRegion::SpawnABar(const BarInfo& info) {
  Bar& bar = Bar::Spawn(node(), info, barSize_);
  bar.mayDrag = [this] { return TakesInput(); };
  // The bar has already taken its new cell when this runs. Counting comes first because a winning
  // move stores moveCount_, and onChanged comes last so that its listeners see the new limits and
  // whether the level is solved.
  bar.onMoveBar.Connect(*this, [this, &bar](glm::ivec2 amount) {
    OnMoveBar();
    AddMovingStack(bar, amount);
    onChanged.Emit();
  });
  listBars_.emplace_back(bar);
  if (bar.isRedBar()) redBar_ = bar;
}

void BarRegion::PlaceExitGate() {
  exitGate->SetSprite(exitGateSprites.at(matrixSize_ - kMinMatrix));
  exitGate->SetNativeSize();
  Node& gate = exitGate->node();
  // The y set by the scene serves as the offset of the board's lower edge, and the gate is centred
  // on the exit row. With cells of 78, exit row 3 and a gate 100 high, 273 - 50 = 223 is added.
  // The native size must be set before this, as the height is read here.
  gate.SetY(gate.Position().y + barSize_ * (ExitRow(matrixSize_) + 0.5f) - gate.Size().y / 2);
}

Layout BarRegion::CurrentLayout() const {
  Layout layout{matrixSize_};
  for (const Bar* bar : listBars_) layout.bars.push_back(bar->info);
  return layout;
}

// One bar's move can open or close the way of others, so every limit is worked out again after
// each move and undo. The layout lists its bars in the order of listBars_, which lets one index
// serve both.
void BarRegion::UpdateBarLimit() {
  const Layout layout = CurrentLayout();
  for (std::size_t i = 0; i < listBars_.size(); ++i)
    listBars_[i]->limit = SlidingLimit(layout, layout.bars[i]);
}

// A held bar slides within limits that suppose all others stand still, so nothing else may move meanwhile.
bool BarRegion::TakesInput() const {
  return !solved_ && std::ranges::none_of(listBars_, [](const Bar* bar) { return bar->IsDragged(); });
}

void BarRegion::OnMoveBar() {
  ++moveCount_;
  ShowMoveCount();
  UpdateBarLimit();
}

void BarRegion::AddMovingStack(Bar& bar, glm::ivec2 amount) {
  movingSteps_.push_back({bar, amount});
  if (!IsSolvingMove(CurrentLayout(), bar.info, amount)) return;

  // Stops further input at once. The result is stored now, not after the delay, so leaving before
  // the dialog opens does not lose the win.
  solved_ = true;
  EndLevelDialog::StoreResult(moveCount_, designMove_);
  // The distance to the gate and four cells more: from x 234 to a gate at 468 with cells of 78,
  // that is 234 + 312 = 546.
  const float wayOut = exitGate->node().Position().x - bar.node().Position().x + kCellsPastGate * barSize_;
  tween::MoveBy(bar.node(), {wayOut, 0}, kLeavingSpeed).BySpeed().SetEase(Ease::OutQuad);
  After(kEndDialogDelay, [this] { ShowEndLevel(); });
  onSolved.Emit();
}

void BarRegion::Undo() {
  // Refused while a bar is held, since that bar's limits suppose that the others stand still.
  if (!CanUndo() || !TakesInput()) return;
  const StackItem last = movingSteps_.back();
  movingSteps_.pop_back();
  last.bar->MoveTo(-last.moveAmount);
  --moveCount_;
  ShowMoveCount();
  UpdateBarLimit();
  onChanged.Emit();
}

void BarRegion::ShowMoveCount() { moveText->text = fmt::format("{}/{}", moveCount_, designMove_); }

void BarRegion::ShowEndLevel() {
  if (kit::DialogController::IsDialogShowing(DialogType::EndGame)) return;
  auto& dialog = kit::DialogController::GetDialog<EndLevelDialog>(DialogType::EndGame);
  dialog.SetInfo(moveCount_, designMove_);
  kit::DialogController::ShowDialog(dialog);
  AdPacing::CountSuccess("GameSuccessKlotski");
}

}  // namespace dozen::Klotski
