// Plays Sudoku as a player does.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets.h"
#include "engine/device.h"
#include "games/sudoku/play/content.h"
#include "games/sudoku/play/game_facade.h"
#include "games/sudoku/play/game_panel.h"
#include "tests/player/player_test.h"
#include "tools/levels/sudoku/solver.h"

namespace dozen::Sudoku {

inline constexpr GameType kFour = GameType::Sudoku_Four, kSix = GameType::Sudoku_Six,
                          kNine = GameType::Sudoku_Nine;

class SudokuTest : public PlayerTest {
 protected:
  static std::string ProgressKey(GameType type) {
    return fmt::format("{}SuccessFulLevel", SizeOf(type).name);
  }

  /// Call it before `Start`.
  void GiveSolved(GameType type, int levels) { options.preferences.emplace_back(ProgressKey(type), levels); }

  // From the hub.
  void OpenList(GameType type) { Open({"BtnSudoku", fmt::format("{}_btn", ContentOf(type).word)}); }
  void OpenLevel(GameType type, int id) {
    OpenList(type);
    TapAndSettle(fmt::format("Level{}", id));
  }

  void PressBack() {
    driver->Press(Key::Back);
    driver->Wait(1);
  }

  // The board has to be on screen when this is called. It is looked up anew each time through its
  // background's parent, so the result belongs to the level that is open now.
  GamePanel& Board() const { return driver->Find("PalaceGridBoxBG")->Parent()->Get<GamePanel>(); }

  void TapCell(const GridItem& cell) { driver->Tap(Driver::PixelOf(cell.node())); }

  void FollowTutorial() {
    for (const char* step : {"Step_btn_01", "Step_btn_02"}) {
      driver->Tap(step);
      driver->Wait(1.5);
    }
    driver->Tap("Step_btn_03");
  }

  /// Reasons out the board from its givens, and enters the digits of all empty cells but the
  /// last `leave`.
  void FillBoard(int leave = 0) {
    const GamePanel& board = Board();
    Digits topic;
    std::vector<int> empty;
    for (const GridItem* cell : board.Cells()) {
      // The size of `topic` before the push is this cell's index: with 4 cells already read, an
      // empty fifth one is stored as 4.
      if (cell->valueText->text.empty()) empty.push_back(std::ssize(topic));
      topic.push_back(cell->topicValue);
    }
    // `value()` throws when the solver returns nothing, so such a board ends the test before a
    // cell is tapped.
    const Digits solution = Solve(board.size, topic).value().solution;
    // `leave` must not exceed the number of empty cells, because the subtraction is unsigned. Of
    // 10 empty cells, a `leave` of 2 keeps the first 8.
    empty.resize(empty.size() - leave);
    for (const int index : empty) {
      TapCell(*board.Cells()[index]);
      // Digits start at 1 and children at 0, so a 4 is entered with child 3.
      driver->Tap(Driver::PixelOf(*board.candidateNumberBox->Children()[solution[index] - 1]));
    }
    driver->Wait(0.4);
  }
};

}  // namespace dozen::Sudoku
