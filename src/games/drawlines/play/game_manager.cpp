/*
 * Plays one level by passing pointer input to the board and then having the grid show the result.
 * Each frame, a press may begin a line, a move may extend it and a lift releases it, while the
 * guide can refuse cells outside its current step. Joining a pair ends the stroke and checks for
 * completion, which records the stars and opens the result dialog. Input is handled only while
 * isRunning_ is set.
 */
#include "games/drawlines/play/game_manager.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/clock.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/levels_table.h"
#include "games/drawlines/play/mission.h"
#include "games/drawlines/rules/guide.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/sound.h"

namespace dozen::DrawLines {
namespace {

constexpr float kTallGridScale = 0.011f;
/// The marker's width in cells: enough to show around a fingertip.
constexpr float kMarkerCells = 1.4f;

int LevelCount() { return Mission::wantedMission() ? Mission::wantedMission()->LevelCount() : 0; }

}  // namespace

void GameManager::OnEnable() {
  // Both bounds are exclusive: a ratio of 2.07 gets this scale, while 2.0 or 2.17 keeps the one
  // the grid already has.
  if (Screen::Ratio() > 2.05f && Screen::Ratio() < 2.1f) grid->node().SetScale(kTallGridScale);
  CreateNewLevel();
  // The guide has to start after CreateNewLevel, which sets its step back to 0.
  if (isRunning_ && IsGuideLevel(Mission::wantedMission()->rowsNumber, LevelsTable::currentLevelID())) {
    SetGuideStep(1);
  }
}

void GameManager::OnDisable() {
  if (timer) timer->Stop();
  Time::SetScale(1);  // The back key can leave in the middle of a pause.
}

void GameManager::CreateNewLevel() try {
  const MissionInfo& mission = Mission::wantedMission().value();
  const int ID = LevelsTable::currentLevelID();
  // IDs count from 1 and the vector from 0. A missing mission or an ID outside the list throws
  // here, before anything has changed, so the catch below only logs it.
  const Level& level = mission.levelsManagerComponent.levels.at(ID - 1);

  // Drops the snapshot of a stroke on the old board, which a cancelled pointer could otherwise
  // restore over the new one.
  Release();
  SetGuideStep(0);
  levelText->text = Tr("关卡", "Level ") + std::to_string(ID);
  board_ = Board(mission.rowsNumber, mission.colsNumber, level);
  grid->Build(mission.rowsNumber, mission.colsNumber, level);
  draggingElement->color = mission.missionColor.WithAlpha(draggingElementAlpha);
  draggingElement->node().SetSize(grid->CellSize() * kMarkerCells).SetScale(draggingElementScaleFactor);

  const LevelData* data = DataManager::FindWantedLevelData(ID);
  storedStars->Show(data ? static_cast<int>(data->starsLevel) : 0);
  SettingUpNextBackAlpha();
  // A level without pairs is still built and shown, but takes no input.
  isRunning_ = !level.dotsPairs.empty();
  RestartTimer();
  notice->text = isRunning_ ? "" : Tr("这一关无法加载。", "This level could not be loaded.");
  if (!isRunning_) Log::Error("level is undefined: {} of {}: {}", ID, MissionPath(mission.ID), level.fault);
} catch (const std::exception& error) {
  Log::Error("Make sure you selected a levelerror={}", error.what());
}

void GameManager::RefreshGrid() {
  board_.ClearAll();
  Release();
  RestartTimer();
}

void GameManager::RestartTimer() {
  timer->Stop();
  // A level that cannot be played shows no clock running.
  if (isRunning_) timer->Start();
}

void GameManager::NextLevel() {
  int& ID = LevelsTable::currentLevelID();
  // The count is compared first so that the last level does not cause a failed lookup. ID is a
  // reference to the shared choice, so raising it below also changes what the level table sees as
  // current.
  const LevelData* next = ID < LevelCount() ? DataManager::FindWantedLevelData(ID + 1) : nullptr;
  if (!next || next->isLocked) return Sound::Play(levelLockedSFX);
  ++ID;
  CreateNewLevel();
}

void GameManager::PreviousLevel() {
  int& ID = LevelsTable::currentLevelID();
  if (ID <= 1 || ID > LevelCount()) return Sound::Play(levelLockedSFX);
  --ID;
  CreateNewLevel();
}

void GameManager::SettingUpNextBackAlpha() {
  const int ID = LevelsTable::currentLevelID();
  backButton->SetInteractable(ID != 1);
  // Goes by position alone. A locked next level can leave the button active, and NextLevel then
  // answers with the locked sound.
  nextButton->SetInteractable(ID == 1 || ID != LevelCount());
}

void GameManager::OnUpdate() {
  if (!isRunning_) return;
  if (Input::PointerDown() && !Input::PointerOverUi()) RayCast(Hit::Press);
  if (Input::PointerUp()) {
    // A stroke that was cancelled leaves the paths as they were before it.
    if (Input::PointerCancelled() && beforeStroke_) board_ = *beforeStroke_;
    Release();
  }
  // Comes after the press and the lift, so a line begun in this frame is followed at once and a
  // released one is not.
  if (board_.currentLine()) RayCast(Hit::Move);

  draggingElement->node().SetActive(drawDraggingElement_);
  if (drawDraggingElement_) draggingElement->node().SetScreenPosition(Input::PointerPosition());
}

void GameManager::RayCast(Hit kind) {
  const std::optional<int> cell = grid->CellAt(Input::PointerPosition());
  // A resting pointer yields one move per cell, not one per frame. A press is let through even in
  // the cell seen last.
  if (!cell || (kind == Hit::Move && cell == currentGridCell_)) return;
  currentGridCell_ = cell;
  if (!GuideAllows(kind, *cell)) return;
  drawDraggingElement_ = true;
  kind == Hit::Press ? OnPress(*cell) : OnMove(*cell);
}

bool GameManager::GuideAllows(Hit kind, int cell) const {
  if (isGuide_ == 0) return true;
  // Steps count from 1, so step 1 reads entry 0. A press must hit the step's first cell, while a
  // move may enter any of its cells.
  const std::span<const int> cells = GuideSteps()[isGuide_ - 1].cells;
  return kind == Hit::Press ? cell == cells.front() : std::ranges::count(cells, cell) > 0;
}

void GameManager::OnPress(int cell) {
  // Copied before the click, because the click may itself change paths. The copy is kept only when
  // a line has begun.
  Board before = board_;
  const Step step = board_.GridCellClickBegan(cell);
  if (board_.currentLine()) beforeStroke_ = std::move(before);
  grid->Show(board_);
  if (step == Step::Ignored) Log::Info("there is nothing to press in cell {}", cell);
  if (step != Step::Began) return;
  const int pair = board_.currentLine()->index;
  draggingElement->color = grid->LineColor(pair).WithAlpha(grid->gridCellTopBackgroundAlpha);
  grid->Beckon(pair);
}

void GameManager::OnMove(int cell) {
  const Line& line = *board_.currentLine();
  if (cell == line.path.back()) return;
  const Step step = board_.GridCellClickMoved(cell);
  grid->Show(board_);

  if (step == Step::Ignored) {
    Log::Info("cell {} is not beside the end of the path", cell);
  } else if (step == Step::Grew) {
    const int top = static_cast<int>(waterBubbleSFX.size()) - 1;
    // The index runs up the list and back down. With 8 sounds top is 7 and the cycle 14: a path of
    // 2 cells plays sound 0, one of 9 plays sound 7, one of 10 plays sound 6, and one of 16 starts
    // again at 0. With one sound, max keeps the divisor from being zero. The list must not be
    // empty.
    const int beat = static_cast<int>(line.path.size() - 2) % std::max(2 * top, 1);
    Sound::Play(waterBubbleSFX.at(top - std::abs(top - beat)));
  } else if (step == Step::Joined) {
    // With three steps the guide goes 1, 2, 3 and then 0, which plays "Idle".
    if (isGuide_ > 0) SetGuideStep(isGuide_ < std::ssize(GuideSteps()) ? isGuide_ + 1 : 0);
    Sound::Play(connectedSFX);
    // Must come before the completion check: once isRunning_ is false, OnUpdate no longer hides
    // the marker.
    Release();
    CheckLevelComplete();
  }
}

void GameManager::Release() {
  beforeStroke_.reset();
  board_.Release();
  grid->Show(board_);
  drawDraggingElement_ = false;
  draggingElement->node().SetActive(false);
  currentGridCell_.reset();
}

void GameManager::SetGuideStep(int step) {
  isGuide_ = step;
  guide->Play(step > 0 ? GuideSteps()[step - 1].animation : "Idle");
}

void GameManager::CheckLevelComplete() {
  if (!board_.IsComplete()) return;
  // The timer is stopped before its seconds are read, and the same value serves the rating and the
  // dialog.
  timer->Stop();
  isRunning_ = false;

  const int cells = static_cast<int>(board_.gridCells().size());
  const StarsNumber stars = StarsRating::GetLevelStarsRating(timer->timeInSeconds, cells);
  DataManager::RecordSolve(LevelsTable::currentLevelID(), stars);
  storedStars->Show(static_cast<int>(stars));

  grid->Celebrate();
  // The overlay blocks the pointer at once but appears only after the dialog's own lead-in, so the
  // two come into view together.
  blackArea->Show(AwesomeDialog::kLeadInSeconds);
  awesomeDialog->Show(stars, timer->timeInSeconds);
  AdPacing::CountSuccess("GameSuccessLinkway");
}

}  // namespace dozen::DrawLines
