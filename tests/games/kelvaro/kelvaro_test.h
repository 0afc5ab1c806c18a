// Plays Kelvaro as a player does.
#pragma once

#include <fmt/core.h>

#include "engine/assets.h"
#include "games/kelvaro/play/scene_context.h"
#include "tests/player/player_test.h"
#include "tools/levels/kelvaro/sketch.h"
#include "tools/levels/kelvaro/solver.h"

namespace dozen::Kelvaro {

class KelvaroTest : public PlayerTest {
 protected:
  KelvaroTest() { options.preferences.emplace_back("Rated", 1); }

  static GameFieldManager& Field() { return FindComponent<SceneContext>()->game.gfManager; }
  static std::string ButtonOf(int level) {
    return level == 1 ? "BtnLevel" : fmt::format("BtnLevel{}", level - 1);
  }

  /// From the level list, scrolling as needed.
  void ChooseLevel(int level) {
    for (int turns = 0; turns < 10 && !driver->CanTap(ButtonOf(level)); ++turns) {
      driver->Wheel({540, 1000}, -3);
      driver->Wait(1);
    }
    TapAndSettle(ButtonOf(level));
  }

  /// Starts the app and plays `level` in place of the first.
  void Play(LevelData level) {
    Start();
    level.levelNumber = 1;
    Assets::Override("Levels/Level01", WriteLevel(level));
    Open({"BtnKelvaro", "BtnLevel"});
  }

  void TouchSquare(int square) { driver->Tap(Driver::PixelOf(Field().Squares().at(square)->node())); }

  /// Taps a square and waits until all have come to rest.
  void TapSquare(int square) {
    TouchSquare(square);
    while (FindComponent<SceneContext>()->game.sqManager.IsMoving()) driver->Wait(0.05);
    driver->Wait(0.05);
  }

  /// Plays a shortest solution of the untouched level, and waits for the result.
  void SolveLevel() {
    const Taps taps = Solve(Field().board).value();
    for (const int square : taps) TapSquare(square);
    driver->Wait(1.5);
  }

  /// The cells on which the squares are seen; -1 for one between cells.
  static std::vector<int> CellsSeen() {
    std::vector<int> cells;
    for (const Square* square : Field().Squares()) {
      int& found = cells.emplace_back(-1);
      for (int cell = 0; cell < std::ssize(Field().ActiveCells()); ++cell) {
        if (Field().PositionOf(cell) == square->node().WorldPosition()) found = cell;
      }
    }
    return cells;
  }

  /// Whether the sound was heard since the last time that this was asked.
  bool Heard(std::string_view sound) {
    return std::erase_if(driver->audio.played, [&](const auto& played) {
             return played.volume > 0 && played.file.find(sound) != std::string::npos;
           }) > 0;
  }
};

}  // namespace dozen::Kelvaro
