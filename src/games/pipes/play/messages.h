// What the game says around the board: its lessons and its praise.
#pragma once

#include "engine/animator.h"
#include "engine/graphics/text.h"
#include "games/pipes/rules/level.h"

namespace dozen::Plumber {

/// Its node's children are the tutorial messages.
class MessagePopup : public Component {
 public:
  void ShowMessage(int index);
  void HideAll() { ShowMessage(-1); }
};

class Compliment : public Component {
 public:
  /// Rests in "Idle", and has the trigger "show".
  Ref<Animator> animator;
  Ref<Text> words;

  /// Does nothing while the last one is showing.
  void Show(ComplimentType type);
  void ShowRandom();
};

}  // namespace dozen::Plumber
