// Plays the fill-blocks game as a player does.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "games/shikaku/play/content.h"
#include "games/shikaku/play/game_data.h"
#include "tests/player/player_test.h"

namespace dozen::shikaku {

class ShikakuTest : public PlayerTest {
 protected:
  static GameData& Data() { return GameData::getInstance(); }
  static Level CurrentLevel() { return Data().grid.value().levelData(); }

  /// Taps each in turn, and waits for the longest of the slides.
  void Go(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
      driver->Tap(button);
      driver->Wait(1.7);
    }
  }

  void PressBack() {
    driver->Press(Key::Back);
    driver->Wait(1.1);
  }

  /// From the difficulty panel. Levels count from 1.
  void ChooseLevel(int difficulty, int level) {
    Go({kDifficultyNames[difficulty]});
    if (level > totalLevel / 2) Go({"btnRight"});
    Go({fmt::format("level{}", level)});
  }

  /// From the hub.
  void OpenLevel(int difficulty, int level) {
    Go({"BtnFill"});
    ChooseLevel(difficulty, level);
  }

  static Node& Face(Cell cell) { return *FindNode(fmt::format("spbg_{}_{}", cell.x, cell.y)); }

  void Stroke(const std::vector<Cell>& cells) {
    driver->Down(Driver::PixelOf(Face(cells.front())));
    for (const Cell cell : cells) driver->Move(Driver::PixelOf(Face(cell)));
    driver->Up();
  }

  void PaintSolution() {
    for (const Region& region : CurrentLevel().levelInfo) Stroke(StrokeThrough(region));
  }

  /// Paints the solution and waits for the win panel.
  void SolveLevel() {
    PaintSolution();
    driver->Wait(1.1);
  }
};

}  // namespace dozen::shikaku
