/*
 * Takes the player's digits and judges them against the cell's mates. Enter looks at givens alone,
 * while IsRight and Completes also count the digits that the player has put in. The mate lists
 * must be filled before any of these is called; Reset keeps them, so one board can serve level
 * after level.
 */
#include "games/sudoku/rules/cell.h"

#include <algorithm>
#include <set>

namespace dozen::Sudoku {
namespace {

bool HasGiven(const Cell::Mates& mates, int digit) {
  // Cells without a given hold 0 here, even after a hint, so they never match a digit from 1 up.
  return std::ranges::find(mates, digit, &Cell::topicValue) != mates.end();
}

}  // namespace

void Cell::InitCoordinate(int x, int y) {
  PosX = x;
  PosY = y;
}

void Cell::InitAnotherPosXListAndPosYList(std::span<Cell* const> board) {
  for (Cell* other : board) {
    if (other == this) continue;
    if (other->PosX == PosX) anotherPosXList.push_back(other);
    if (other->PosY == PosY) anotherPosYList.push_back(other);
  }
}

void Cell::InitAnotherOnTheSameGridList(std::span<Cell* const> box) {
  anotherOnTheSameGridList.assign(box.begin(), box.end());
  std::erase(anotherOnTheSameGridList, this);
}

std::array<const Cell::Mates*, 3> Cell::MateLists() const {
  return {&anotherOnTheSameGridList, &anotherPosXList, &anotherPosYList};
}

void Cell::Reset(int given) {
  topicValue = given;
  solutionValue = 0;
  IsNullGrid = given == 0;
  candidateNumberList.clear();
}

Entry Cell::Enter(int digit) {
  if (!IsNullGrid) return Entry::NotEditable;
  if (HasGiven(anotherOnTheSameGridList, digit)) return Entry::RepeatsInBox;
  if (HasGiven(anotherPosXList, digit)) return Entry::RepeatsInColumn;
  if (HasGiven(anotherPosYList, digit)) return Entry::RepeatsInRow;
  if (std::erase(candidateNumberList, digit) > 0) return Entry::Removed;
  candidateNumberList.push_back(digit);
  return Entry::Added;
}

void Cell::Reveal() {
  // Cleared first, because Enter would remove the solution's digit if it were already a candidate.
  candidateNumberList.clear();
  Enter(solutionValue);
  // Locked only now, since Enter refuses a cell that is not editable.
  IsNullGrid = false;
}

int Cell::GetAnswerValue() const {
  return candidateNumberList.size() == 1 ? candidateNumberList.front() : kNoAnswer;
}

bool Cell::IsRight() const {
  // Given and hinted cells are not compared; a clash with one shows up at the player's cell
  // instead.
  if (!IsNullGrid) return true;
  const int answer = GetAnswerValue();
  const auto repeats = [answer](const Mates* mates) {
    return std::ranges::find(*mates, answer, &Cell::Digit) != mates->end();
  };
  return answer != kNoAnswer && std::ranges::none_of(MateLists(), repeats);
}

bool Cell::Completes(const Mates& mates) const {
  std::set<int> digits{Digit()};
  for (const Cell* mate : mates) digits.insert(mate->Digit());
  // A repeat shrinks the set: with 8 mates, it has 9 entries only if all differ. The separate test
  // for kNoAnswer is needed because a single undecided cell would still leave 9.
  return !digits.contains(kNoAnswer) && digits.size() == mates.size() + 1;
}

}  // namespace dozen::Sudoku
