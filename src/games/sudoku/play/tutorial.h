// The three steps that teach level 1: tap a cell, tap its digit, read the rule.
#pragma once

#include "engine/node.h"
#include "engine/signal.h"

namespace dozen::Sudoku {

/// Its node lies over the board and keeps the pointer from it, and is active only while it teaches.
class Tutorial : public Component {
 public:
  /// Blinking frames over the first cell and over its digit's key, each with the sentence that goes with it.
  struct Step {
    Ref<Node> button;
    Ref<Node> sentence;
  };

  Step cellStep, digitStep;
  /// The parent of the two sentences, which the board places where they hide no cell and no key.
  Ref<Node> sentences;
  Ref<Node> lastStep;

  /// What the board is to do for the player.
  Signal<> onTapCell, onTapDigit, onFinished;

  /// From the first step, even if it was left half way.
  void Show();
  void Hide() { node().SetActive(false); }
  bool IsShowing() const { return node().IsActiveSelf(); }

  void Step_btn_01OnClick();
  void Step_btn_02OnClick();
  void Step_btn_03OnClick();

 private:
  Routine Teach();
  Routine BlinkUntilTapped(Step step);

  bool isStep_btnClick = false;
};

}  // namespace dozen::Sudoku
