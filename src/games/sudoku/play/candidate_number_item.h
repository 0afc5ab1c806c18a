// One digit's key on the number bar.
#pragma once

#include "engine/graphics/text.h"
#include "engine/signal.h"

namespace dozen::Sudoku {

class CandidateNumberItem : public Component {
 public:
  /// A digit was tapped. Only the open board listens.
  static Signal<int>& CandidateNumberItemOnClick();

  int Number = 0;
  Ref<Text> numberText;
  Ref<Node> selectedImage;

  void SetNumber(int number);
  /// Lit while the selected cell holds the digit.
  void ShowSelectedImage(bool lit);
  void ItemOnClick() { CandidateNumberItemOnClick().Emit(Number); }
};

}  // namespace dozen::Sudoku
