/*
 * Shows one cell of a board and keeps its look in step with the state held by the Cell base.
 * Entries, hints and resets go to the base first, and then its candidate list is drawn either as
 * one large digit or as pencil marks. Setting up a game clears the cell before it gets its given,
 * as the same cells serve game after game. Completed groups send ripples through the mates, timed
 * by their distance from the cell that finished them.
 */
#include "games/sudoku/play/grid_item.h"

#include <cmath>

#include "engine/statics.h"
#include "games/sudoku/play/content.h"
#include "platform/log.h"
#include "style/effects.h"

namespace dozen::Sudoku {
namespace {

/// The height of a given's lower edge, as a share of the cell's.
constexpr float kGivenLip = 0.06f;
constexpr float kGivenSheen = 0.08f;

constexpr float kRippleSecondsPerCell = 0.045f;
constexpr float kRippleSeconds = 0.4f;
constexpr float kRippleSwell = 0.1f;

struct Events {
  GridItem::ClickSignal onClick;
};

// The cast is unchecked, so a mate of any other type would be undefined behaviour.
GridItem& ItemOf(Cell* mate) { return static_cast<GridItem&>(*mate); }

}  // namespace

GridItem::ClickSignal& GridItem::GridItemOnClick() { return Static<Events>().onClick; }

// The marks are numbered by their order, so the children must stand in digit order from 1.
void GridItem::InitNumberBox() {
  int digit = 0;
  for (Node* mark : numberBox->Children()) numberBoxChildrenDict[++digit] = mark;
}

void GridItem::InitGridItem() {
  Reset(0);
  IsNullGrid = false;
  valueText->color = kPlayerInk;
  HideNumberBox();
  // Set directly, because ShowSelectedImage does nothing while IsNullGrid is false, as it is here.
  selectedImage->SetActive(false);
  HideIdentificationImage();
  // Ends a ripple that is still running from the last game.
  tween::FinishAll(*this);
}

// Zero means an open cell. Both cases set every colour and edge, since a cell may have been a
// given in the last level.
void GridItem::SetGridTopicValue(int value) {
  Reset(value);
  const bool isGiven = value != 0;
  face->color = isGiven ? kGivenFace : kOpenFace;
  face->lip = isGiven ? kGivenLip * node().Size().y : 0;
  face->sheen = isGiven ? kGivenSheen : 0;
  valueText->color = isGiven ? kGivenInk : kPlayerInk;
  valueText->text = isGiven ? std::to_string(value) : "";
}

bool GridItem::SetNumber(int number) {
  const Entry entry = Enter(number);
  switch (entry) {
    case Entry::NotEditable: break;
    case Entry::RepeatsInBox: Log::Info("the digit repeats in its box"); break;
    case Entry::RepeatsInColumn: Log::Info("the digit repeats in its column"); break;
    case Entry::RepeatsInRow: Log::Info("the digit repeats in its row"); break;
    case Entry::Added:
    case Entry::Removed:
      // Going from one candidate to two swaps the digit for marks, and dropping back to one swaps
      // them again.
      candidateNumberList.size() > 1 ? ShowNumberBox() : HideNumberBox();
      style::Bump(numberBox->IsActiveSelf() ? *numberBoxChildrenDict.at(number) : valueText->node());
      break;
  }
  return entry == Entry::Added;
}

// Reveal comes first because HideNumberBox writes the text from the candidate list. The hint's ink
// stays until the next game is set up.
void GridItem::Prompt() {
  Reveal();
  HideNumberBox();
  valueText->color = kHintInk;
  style::Bump(valueText->node());
  style::Sparks(node(), {}, kHintInk, node().Size().x).SetOrder(Order::kCanvas + 1);
}

void GridItem::ShowNumberBox() {
  valueText->node().SetActive(false);
  numberBox->SetActive(true);
  for (const auto& [digit, mark] : numberBoxChildrenDict) mark->SetActive(false);
  for (const int digit : candidateNumberList) numberBoxChildrenDict.at(digit)->SetActive(true);
}

void GridItem::HideNumberBox() {
  numberBox->SetActive(false);
  valueText->node().SetActive(true);
  valueText->text = candidateNumberList.empty() ? "" : std::to_string(candidateNumberList.front());
}

void GridItem::ShowSelectedImage(bool show) {
  if (IsNullGrid) selectedImage->SetActive(show);
}

// A mate that shares both the row and the box is met twice, which does no harm.
void GridItem::ShowIdentificationImage() {
  for (const Mates* mates : MateLists()) {
    for (Cell* mate : *mates) ItemOf(mate).IdentificationImage->SetActive(true);
  }
}

int GridItem::CelebrateCompleted() {
  int completed = 0;
  for (const Mates* mates : MateLists()) {
    if (!Completes(*mates)) continue;
    ++completed;
    // A mate in two completed groups gets two calls, and the second replaces the first.
    for (Cell* mate : *mates) ItemOf(mate).Ripple(*this);
  }
  if (completed > 0) {
    Ripple(*this);
    style::Sparks(node(), {}, style::kYellow, node().Size().x).SetOrder(Order::kCanvas + 1);
  }
  return completed;
}

// The height 4p(1 - p) is 0 at both ends and 1 halfway, so the cell swells to 1.1 and returns to
// its size. A cell 3 columns and 4 rows away is at distance 5 and waits 5 * 0.045 = 0.225 seconds.
// An earlier ripple is finished and not killed, as killing it could leave the cell swollen.
void GridItem::Ripple(const Cell& origin) {
  const float distance = std::hypot(PosX - origin.PosX, PosY - origin.PosY);
  const auto pose = [this](float progress) {
    const float height = 4 * progress * (1 - progress);
    node().SetScale(1 + kRippleSwell * height);
    glint->SetAlpha(height);
  };
  tween::FinishAll(*this);
  tween::Value(*this, 0, 1, kRippleSeconds, pose).SetDelay(distance * kRippleSecondsPerCell);
}

// The count before the push is the index of the next free place, so the first cell takes place 0.
void Palace::SetChildren(GridItem& cell) {
  cell.node().AnchorAt(Anchor::kTopLeft, layout.CellCentre(std::ssize(ChildrenList)));
  ChildrenList.push_back(&cell);
}

}  // namespace dozen::Sudoku
