/*
 * Leads the player through two lessons on the game's own board: filling a row, then a column. The
 * completion handlers stop the hand and lock the tray, and after a pause the column is set up or
 * the guide ends. `helpMode` decides which line counts, which shapes are dealt and how the frame
 * lies, so it must be set before the methods that read it. A routine moves the hand, which shows
 * the fixed opening move first and later whatever NextMove finds.
 */
#include "games/blocks/play/classic_help_gameplay.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/tween.h"
#include "games/blocks/play/game_controller.h"
#include "games/blocks/play/game_data_manager.h"
#include "games/blocks/play/game_play.h"
#include "services/sound.h"
#include "style/effects.h"

namespace dozen::blocks {
namespace {

/// The number of the row, and then of the column, that is to be filled.
constexpr int kLessonLine = 2;
constexpr int kTextCount = 5;
constexpr float kLockedAlpha = 0.45f, kCarriedAlpha = 0.75f;
// Places in the list of shapes.
constexpr int kSingleCell = 0, kRowHand = 0, kColumnHand = 2, kRefill = 2;

constexpr float kSpotlightDelay = 0.1f, kDealDelay = 0.2f, kLessonPause = 1;
constexpr float kHandDelay = 1, kHandTravelSeconds = 2.5f, kLiftSeconds = 0.2f;
// How long the hand waits on the shape, and how long until it starts over: the first time, and later.
constexpr float kFirstWait = 1, kFirstCycle = 4.5f, kLaterWait = 0.5f, kLaterCycle = 4;

}  // namespace

void ClassicHelp_Gameplay::OnStart() {
  helpMode = kRowLesson;
  PlaceObject();
  After(kSpotlightDelay, [this] { ChangeBlockColor(); });
  ShowTexts({1});
  StartHand();
}

void ClassicHelp_Gameplay::OnUpdate() {
  // It gives way to the player's own hand, and to any window over the board, until its next round.
  if (game_.IsShapeHeld() || !game_.IsRunning()) handImage->SetActive(false);
}

// Goes by what the tray holds: an empty one gets the lesson's hand, and one with a single gap is
// refilled. In either case the slots are then locked or opened afresh.
void ClassicHelp_Gameplay::PlaceObject() {
  BlockTrayManager& tray = *game_.tray;
  if (tray.Count() == 0) {
    const bool isRow = helpMode == kRowLesson;
    const BlockShape* first = &tray.blockList[isRow ? kRowHand : kColumnHand];
    // Three neighbours in the list of shapes: places 0 to 2 for the row, 2 to 4 for the column.
    tray.Deal({first, first + 1, first + 2}, kEntryX);
    // EndLesson has locked the whole tray, so a new hand has to open it again.
    tray.node().SetInteractable(true);
    // Slot 0 to row 2, column 1, or slot 2 to row 1, column 2. While this is set, the other two
    // slots stay locked.
    openingMove_ = isRow ? Move{0, {kLessonLine, 1}} : Move{2, {1, kLessonLine}};
  } else if (tray.Count() == kSlotCount - 1) {
    // A gap that none of the lesson's shapes can fill must not leave the player stuck.
    const bool isStuck = !NextMove() && !PlaceFor(tray.blockList[kRefill]);
    // NextMove has tried the two shapes that are left, and PlaceFor the one about to come. The
    // single cell is dealt only if both found nothing.
    tray.CloseGap(tray.blockList[isStuck ? kSingleCell : kRefill]);
    // The opening move has been made, so all slots open below and the hand turns to NextMove.
    openingMove_.reset();
    handImage->SetActive(false);
  }
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const bool isOpen = !openingMove_ || openingMove_->slot == slot;
    tray.Slot(slot).SetInteractable(isOpen).SetAlpha(isOpen ? 1 : kLockedAlpha);
  }
}

bool ClassicHelp_Gameplay::InLesson(Cell cell) const {
  // The cell in row 2, column 5 belongs to the row's lesson but not to the column's.
  return (helpMode == kRowLesson ? cell.rowId : cell.columnId) == kLessonLine;
}

std::optional<Cell> ClassicHelp_Gameplay::PlaceFor(const BlockShape& shape) const {
  for (const Cell place : game_.board->grid().PlacesFor(shape)) {
    // Only the place itself is tested, not the other cells of the shape, so part of the shape may
    // stick out of the line.
    if (InLesson(place)) return place;
  }
  return std::nullopt;
}

std::optional<ClassicHelp_Gameplay::Move> ClassicHelp_Gameplay::NextMove() const {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Block* shape = game_.tray->ShapeIn(slot);
    if (const auto place = shape ? PlaceFor(shape->ObjectDetails) : std::nullopt) return Move{slot, *place};
  }
  return std::nullopt;
}

void ClassicHelp_Gameplay::ChangeBlockColor() {
  BlockManager& board = *game_.board;
  // The predicate reads `helpMode` whenever it is asked, but colliders are switched only inside
  // Spotlight. This method therefore has to run again once the lesson changes.
  board.Spotlight([this](Cell cell) { return InLesson(cell); });
  const Vec2 crossing =
      frame->PositionAtScreen(board.ImageOf({kLessonLine, kLessonLine}).node().ScreenPosition());
  const Vec2 middle = frame->PositionAtScreen(board.node().ScreenPosition());
  const bool isRow = helpMode == kRowLesson;
  // The cell where row 2 and column 2 cross gives the position across the line, and the board's
  // middle the position along it. The frame lies flat for the row and is turned for the column.
  frame->SetPosition(isRow ? Vec2{middle.x, crossing.y} : Vec2{crossing.x, middle.y})
      .SetRotation(isRow ? 0 : 90);
  style::EaseIn(frame->SetActive(true));
}

void ClassicHelp_Gameplay::ShowTexts(std::initializer_list<int> numbers) {
  for (int number = 1; number <= kTextCount; ++number) {
    HelpContent->Child(fmt::format("txt-help{}", number)).SetActive(std::ranges::count(numbers, number) > 0);
  }
  style::EaseIn(*HelpContent);
}

void ClassicHelp_Gameplay::EndLesson() {
  // Otherwise the hand would go on showing moves, and shapes could still be picked up, during the
  // pause that follows.
  StophandAnimation();
  game_.tray->node().SetInteractable(false);
}

void ClassicHelp_Gameplay::OnRowComplete() {
  EndLesson();
  ShowTexts({2, 3});
  After(kLessonPause, [this] { ResetBlockContainer(); });
}

void ClassicHelp_Gameplay::ResetBlockContainer() {
  game_.Interrupt();
  helpMode = kColumnLesson;
  // What stuck out of the row would be in the column's way.
  game_.board->ReInitializeBlocks();
  ChangeBlockColor();
  // Clears the tray, so that PlaceObject finds it empty and deals the column's hand instead of
  // filling a gap.
  game_.tray->Deal({});
  After(kDealDelay, [this] { PlaceObject(); });
  ShowTexts({4});
  // The hand first waits 1 second, and the deal comes after 0.2, so the new opening move is set by
  // the time it is read.
  StartHand();
}

void ClassicHelp_Gameplay::OnColumnComplete() {
  EndLesson();
  ShowTexts({5});
  frame->SetActive(false);
  StartRoutine(helpComplete());
}

Routine ClassicHelp_Gameplay::helpComplete() {
  co_await Seconds(kLessonPause);
  GameController& windows = *GameController::instance();
  // The pause menu may be open.
  while (windows.TopName() != Window::kGuidedGame) co_await NextFrame();
  // Meant for the guided game itself, hence the wait above: with another window on top, that one
  // would get the back press.
  windows.OnBackButtonPressed();
  GameDataManager::instance()->isHelpRunning = 0;
  windows.SpawnUIScreen(Window::kAfterGuide);
  style::Confetti();
  Sound::Play("Sounds/win");
}

void ClassicHelp_Gameplay::StartHand() { hand_ = StartRoutine(HandAnimation()); }

Routine ClassicHelp_Gameplay::HandAnimation() {
  co_await Seconds(kHandDelay);
  RepeatHandAnimation(kFirstWait);
  // The first round waits 1 second and travels for 2.5, which leaves 1 of its 4.5 seconds at the
  // target. Later ones wait 0.5 and leave 1 of 4.
  co_await Seconds(kFirstCycle);
  while (true) {
    RepeatHandAnimation(kLaterWait);
    co_await Seconds(kLaterCycle);
  }
}

void ClassicHelp_Gameplay::RepeatHandAnimation(float delay) {
  const std::optional<Move> move = openingMove_ ? openingMove_ : NextMove();
  // Skips just this round; HandAnimation tries again in the next one.
  if (!move || game_.IsShapeHeld() || !game_.IsRunning()) return;
  const Vec2 blockPosition = game_.tray->Slot(move->slot).WorldPosition();
  const Vec2 targetPosition = game_.board->ImageOf(move->target).node().WorldPosition();
  tween::KillAll(*handImage);
  handImage->SetWorldPosition(blockPosition).SetActive(true);
  tween::MoveToWorld(*handImage, targetPosition, kHandTravelSeconds).SetEase(Ease::Linear).SetDelay(delay);

  carried->DestroyChildren();
  Block& copy = Block::Spawn(*carried, game_.tray->ShapeIn(move->slot)->ObjectDetails, kSquareTiling, 0);
  // Also stops the pop-up that Spawn has just begun, and sets the cells to their held size. The
  // anchor cell ends up at the middle of the copy, since that is the cell that belongs on the
  // target.
  copy.HoldBy(Block::Grip::Anchor);
  // The same delay as the hand's travel, so the copy appears as the hand sets off.
  tween::FadeTo(copy.node().SetAlpha(0), kCarriedAlpha, kLiftSeconds).SetDelay(delay);
}

void ClassicHelp_Gameplay::StophandAnimation() {
  // Hiding the hand is not enough, as the routine would show it again in its next round.
  hand_.Stop();
  handImage->SetActive(false);
}

}  // namespace dozen::blocks
