// A level's button in a list.
#pragma once

#include <optional>

#include "engine/graphics/panel.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "games/sudoku/rules/clock_time.h"

namespace dozen::Sudoku {

class LevelItem : public Component {
 public:
  /// A level was chosen. Only the open list listens.
  static Signal<int>& LevelItemOnClick();

  Ref<Panel> background;
  Ref<Text> levelText, bestClearanceTimeText;
  Ref<Node> lockImage;
  /// Marks the level that is next to be solved.
  Ref<Node> playImage;
  Ref<Button> button;

  void SetLevelValue(int id) { levelText->SetNumber(id); }
  int GetID() const { return std::stoi(levelText->text); }
  void SetBestClearanceTime(std::optional<ClockTime> time);
  /// Opens the button if its level is solved or is the next. Call it after the two setters.
  void SetLock();
  void PlayGame() { LevelItemOnClick().Emit(GetID()); }
};

}  // namespace dozen::Sudoku
