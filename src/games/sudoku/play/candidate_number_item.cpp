/*
 * Shows a digit on its key, lights it, and supplies the one signal through which all the keys
 * report taps.
 */
#include "games/sudoku/play/candidate_number_item.h"

#include "engine/statics.h"
#include "style/palette.h"

namespace dozen::Sudoku {
namespace {

struct KeyEvents {
  Signal<int> onClick;
};

}  // namespace

Signal<int>& CandidateNumberItem::CandidateNumberItemOnClick() { return Static<KeyEvents>().onClick; }

void CandidateNumberItem::SetNumber(int number) {
  // ItemOnClick sends this number, so it must match the text.
  Number = number;
  numberText->SetNumber(number);
}

void CandidateNumberItem::ShowSelectedImage(bool lit) {
  selectedImage->SetActive(lit);
  numberText->color = lit ? style::kInk : style::kText;
}

}  // namespace dozen::Sudoku
