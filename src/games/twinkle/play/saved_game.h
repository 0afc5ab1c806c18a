// What Twinkle keeps in the preference store.
#pragma once

#include <optional>

#include "games/twinkle/rules/board.h"

namespace dozen::twinkle {

struct SavedGame {
  enum class State { None, InPlay, LevelPassed };

  State state = State::None;
  /// After a passed level, the next one.
  int level = 1;
  int score = 0;
  /// When loaded, none for a passed level and for a board that is damaged.
  std::optional<Board> board;

  static SavedGame Load();
  void Store() const;
};

int BestRecord();
void OfferRecord(int score);

/// Whether a group takes one tap to select and another to pop.
bool DoubleClick();
void SetDoubleClick(bool twoTaps);

}  // namespace dozen::twinkle
