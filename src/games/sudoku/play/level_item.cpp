/*
 * Shows a level's button as solved, next or locked, from the facade's count of solved levels. The
 * label is also where the level's number is kept: GetID parses it, so it must be set before
 * anything asks for the number.
 */
#include "games/sudoku/play/level_item.h"

#include "games/sudoku/play/game_facade.h"
#include "style/palette.h"

namespace dozen::Sudoku {
namespace {

struct LevelEvents {
  Signal<int> onClick;
};

}  // namespace

Signal<int>& LevelItem::LevelItemOnClick() { return Static<LevelEvents>().onClick; }

void LevelItem::SetBestClearanceTime(std::optional<ClockTime> time) {
  bestClearanceTimeText->text = time ? time->Shown() : "";
}

void LevelItem::SetLock() {
  // With 5 as the last solved level, 1 to 6 are open and 7 is locked.
  const int next = GameFacade::Instance()->GetSuccessFulLevel() + 1;
  const bool isLocked = GetID() > next, isNext = GetID() == next;
  button->SetInteractable(!isLocked);
  lockImage->SetActive(isLocked);
  playImage->SetActive(isNext && bestClearanceTimeText->text.empty());
  bestClearanceTimeText->node().SetActive(!isLocked);

  background->color = isLocked ? style::kCard : isNext ? style::kGreen : style::kRaised;
  // InkOn reads the background, so that colour has to be set first.
  levelText->color = isLocked ? style::kQuietText : style::InkOn(background->color);
  bestClearanceTimeText->color = isNext ? style::kInk : style::kYellow;
}

}  // namespace dozen::Sudoku
