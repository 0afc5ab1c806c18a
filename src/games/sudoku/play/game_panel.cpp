/*
 * Builds a board's cells and digit keys once, then plays level after level on them. A tapped cell
 * becomes the current one, and a tapped digit goes to it; the cell applies the entry, while this
 * code picks the sound, looks for the win and opens the dialogs. The chosen level and the clock
 * belong to the facade, so the clock is paused here before a dialog or the help opens and while
 * the tutorial shows. Cell and digit taps arrive through shared signals that are connected only
 * from OnEnter to OnExit.
 */
#include "games/sudoku/play/game_panel.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/graphics/image.h"
#include "engine/scenes.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/dialogs.h"
#include "games/sudoku/play/game_facade.h"
#include "platform/log.h"
#include "services/sound.h"
#include "style/basics.h"
#include "style/effects.h"

namespace dozen::Sudoku {
namespace {

constexpr int kTutorialLevel = 1;

}  // namespace

void GamePanel::OnCreate() {
  InitPalaceGridBox();
  InitCandidateNumberBox();
  // The tutorial calls the same handlers as real taps, with the first cell. Its null candidates
  // leave the lights of the digit bar as they are.
  tutorialPanel->onTapCell.Connect(*this, [this] { GridItemOnClick(*gridItemList.front(), nullptr); });
  tutorialPanel->onTapDigit.Connect(*this, [this] { CandidateNumberItemOnClick(size.tutorialDigit); });
  tutorialPanel->onFinished.Connect(*this, &GamePanel::RunClockUnlessTeaching);
}

// The boxes come first because each cell is made as a child of its box. Cells run row by row: on a
// side of 9, index 12 gives column 12 % 9 + 1 = 4 and row 12 / 9 + 1 = 2, named R2C4.
void GamePanel::InitPalaceGridBox() {
  std::vector<Palace*> palaceList(size.side);
  for (Palace*& palace : palaceList) {
    palace = &Instantiate(ContentOf(size.type).palacePrefab, placeGridBox).Get<Palace>();
  }
  palaceLayout.Arrange(*placeGridBox);

  std::vector<Cell*> cells;
  for (int index = 0; index < size.CellCount(); ++index) {
    Palace& palace = *palaceList[size.BoxOf(index)];
    auto& cell = Instantiate(kGridItemPrefab, &palace.node()).Get<GridItem>();
    cell.InitCoordinate(index % size.side + 1, index / size.side + 1);
    cell.node().SetName(fmt::format("R{}C{}", cell.PosY, cell.PosX));
    palace.SetChildren(cell);
    gridItemList.emplace_back(cell);
    cells.push_back(&cell);
  }

  // Mates are linked in a second pass, since a cell can only be given its row, column and box once
  // all the cells exist.
  for (Cell* cell : cells) cell->InitAnotherPosXListAndPosYList(cells);
  for (const Palace* palace : palaceList) {
    for (Cell* cell : palace->ChildrenList) cell->InitAnotherOnTheSameGridList(palace->ChildrenList);
  }
}

// The bar's children must stand in digit order, as child 0 becomes 1 and so on. A bar with fewer
// children than the side makes at() throw.
void GamePanel::InitCandidateNumberBox() {
  for (int digit = 1; digit <= size.side; ++digit) {
    auto& key = candidateNumberBox->Children().at(digit - 1)->Get<CandidateNumberItem>();
    key.SetNumber(digit);
    candidateNumberItemDict[digit] = key;
  }
}

// An old tutorial is hidden before StartLevel, which would otherwise hold the clock for it.
// StartLevel must also come before the test of the level's number, because it is what fills
// currentLevel. The hint is armed here and not in StartLevel, so a replay does not bring it back.
void GamePanel::OnEnter() {
  tutorialPanel->Hide();
  StartLevel();
  InitPrompt_btn();
  if (currentLevel.ID == kTutorialLevel) {
    tutorialPanel->Show();
    facade->PauseTimer();
  }
  // Each signal is shared by the boards of every size, so one that stayed connected after leaving
  // would answer another board's taps.
  GridItem::GridItemOnClick().Connect(*this, &GamePanel::GridItemOnClick);
  CandidateNumberItem::CandidateNumberItemOnClick().Connect(*this, &GamePanel::CandidateNumberItemOnClick);
  BasePanel::OnEnter();
}

void GamePanel::OnResume() {
  RunClockUnlessTeaching();
  BasePanel::OnResume();
}

void GamePanel::OnExit() {
  GridItem::GridItemOnClick().Disconnect(*this);
  CandidateNumberItem::CandidateNumberItemOnClick().Disconnect(*this);
  tutorialPanel->Hide();
  BasePanel::OnExit();
}

// Going back opens the pause dialog and does not leave the board.
void GamePanel::GoBack() {
  if (TakesInput()) Pause_btnOnClick();
}

// With no current cell, digit taps do nothing until one is chosen. StartTimer begins from zero,
// and the call after it pauses the clock again when a replay happens during the tutorial.
void GamePanel::StartLevel() {
  currentGridItem = nullptr;
  InitGridItemValues();
  LightNumbers({});
  facade->StartTimer(*showTimerText);
  RunClockUnlessTeaching();
  style::EaseIn(*placeGridBox->Parent());
}

void GamePanel::InitGridItemValues() {
  const SudokuLevel* level = facade->GetCurrenLecvel();
  if (!level) return Log::Error("a board was opened with no level chosen");
  // This is a copy, so the board keeps its own level even when the facade moves on to the next.
  currentLevel = *level;
  for (int index = 0; index < size.CellCount(); ++index) {
    GridItem& cell = *gridItemList[index];
    cell.InitGridItem();
    cell.SetGridTopicValue(currentLevel.Topic[index]);
    if (size.hasSolution) cell.SetGridSolutionValue(currentLevel.Solution[index]);
  }
  levelIdText->text =
      Tr(fmt::format("关卡{:02}", currentLevel.ID), fmt::format("Level {:02}", currentLevel.ID));
}

void GamePanel::RunClockUnlessTeaching() {
  if (tutorialPanel->IsShowing()) {
    facade->PauseTimer();
  } else {
    facade->ResumeTimer();
  }
}

void GamePanel::ArmPrompt(bool armed) {
  prompt_btn->SetInteractable(armed);
  prompt_btn->node().Get<Image>().SetEnabled(armed);
  prompt_btn->node().Children().front()->Get<Image>().SetEnabled(!armed);
}

void GamePanel::LightNumbers(const std::vector<int>& digits) {
  for (const auto& [digit, key] : candidateNumberItemDict) {
    key->ShowSelectedImage(std::ranges::count(digits, digit) > 0);
  }
}

// All the old lights go out before the new ones come on. Done in one loop, clearing later cells
// would put out mates that had just been lit.
void GamePanel::GridItemOnClick(GridItem& cell, const std::vector<int>* candidates) {
  Sound::PlayButton();
  currentGridItem = cell;
  for (GridItem* other : gridItemList) {
    other->ShowSelectedImage(other == &cell);
    other->HideIdentificationImage();
  }
  cell.ShowIdentificationImage();
  if (candidates) LightNumbers(*candidates);
}

// The win is tested first and returns, so the last digit gets no sound for a finished row.
// Otherwise completed groups are counted only if the cell's answer changed, or a tap that changed
// nothing would celebrate an old row again. A digit that finishes a row and a box gives 2 and
// plays Sounds/complete2.
void GamePanel::CandidateNumberItemOnClick(int number) {
  Sound::PlayButton();
  if (!currentGridItem) return;
  GridItem& cell = *currentGridItem;
  const int answerBefore = cell.GetAnswerValue();
  const bool isSet = cell.SetNumber(number);
  candidateNumberItemDict.at(number)->ShowSelectedImage(isSet);
  if (IsSolved()) return CurrentLevelSucceeded(cell);

  const int completed = cell.GetAnswerValue() != answerBefore ? cell.CelebrateCompleted() : 0;
  if (completed > 0) {
    Sound::Play(fmt::format("Sounds/complete{}", completed));
  } else if (isSet) {
    Sound::Play(cell.GetAnswerValue() == number ? fmt::format("Sounds/digit{}", number) : "Sounds/pencil");
  }
}

// Picks at random among the cells that are not right yet, working on a copy because erase_if would
// shrink the board's own list. The first cell stands in when none are open, so the win always has
// a cell to start from. A hint may fill the last cell, hence the same test as after a digit.
void GamePanel::Prompt_btnOnClick() {
  Sound::PlayButton();
  std::vector<Ref<GridItem>> open = gridItemList;
  std::erase_if(open, [](const GridItem* cell) { return cell->IsRight(); });
  GridItem* hinted = gridItemList.front();
  if (!open.empty()) {
    hinted = open[Random::Below(std::ssize(open))];
    hinted->Prompt();
    Sound::Play("Sounds/hint");
  }
  if (IsSolved()) CurrentLevelSucceeded(*hinted);
  ArmPrompt(false);
}

bool GamePanel::IsSolved() const {
  return std::ranges::all_of(gridItemList, [](const GridItem* cell) { return cell->IsRight(); });
}

// The ripple starts at the cell that was filled last, so the cells farthest from it move last.
void GamePanel::CurrentLevelSucceeded(const GridItem& lastCell) {
  facade->SetCurrentLevelBestClearanceTime(currentLevel.ID, facade->EndTimer());
  facade->SaveSuccessFulLevel(currentLevel.ID);
  for (GridItem* cell : gridItemList) cell->Ripple(lastCell);
  OpenDialog(UIPanelType::Congratulations);
  Log::Info("board solved");
}

void GamePanel::Pause_btnOnClick() {
  Sound::PlayButton();
  facade->PauseTimer();
  OpenDialog(UIPanelType::Pause);
}

// Help needs no link back to the board, so it is pushed directly. OnResume sets the clock going
// again.
void GamePanel::GoHelp_btnOnClick() {
  Sound::PlayButton();
  facade->PauseTimer();
  uIMng->PushPanel(UIPanelType::Help);
}

// The dialogs call this too, after popping themselves. It loads the facade's current level, which
// NextLevel_btnOnClick may just have changed.
void GamePanel::Replay_btnOnClick() {
  Sound::PlayButton();
  StartLevel();
  // Its later steps count on the cell that the first one selected.
  if (tutorialPanel->IsShowing()) tutorialPanel->Show();
}

// A panel of another type, or null, fails the cast and is left without a link.
void GamePanel::OpenDialog(UIPanelType type) {
  if (auto* dialog = dynamic_cast<BoardDialog*>(uIMng->PushPanel(type))) dialog->currentGamePanel = this;
}

}  // namespace dozen::Sudoku
