// Plays the block puzzle as a player does.
#pragma once

#include <gmock/gmock.h>

#include "engine/device.h"
#include "games/blocks/play/game_play.h"
#include "tests/player/player_test.h"

namespace dozen::blocks {

/// From "#" for a filled cell and "/" between rows. A digit is a bomb with that counter.
GameDocument Position(GameMode mode, std::string_view rows, std::array<std::string, kSlotCount> tray);

class BlocksTest : public PlayerTest {
 protected:
  /// Starts the app as a player who has seen every intro.
  void StartAsRegular(int coins = 0);
  void Enter(std::string_view button = "tenfold") { Open({"BtnEliminate", button}); }
  /// Starts the app with `game` saved, and resumes it.
  void Resume(const GameDocument& game, int coins = 0);
  /// By the back key.
  void Leave();

  static GamePlay& Game() { return *GamePlay::instance(); }
  static int Score() { return Game().score->Score(); }
  static int FilledCells();
  /// The whole game but for its time and best score, as text.
  static std::string State();
  /// The names of the shapes; empty for an empty slot.
  static std::vector<std::string> Tray();

  /// Picks a shape up and holds its anchor over a cell.
  void Hold(int slot, Cell anchor, int finger = 0);
  void Drop(int slot, Cell anchor);
  void DropAndSettle(int slot, Cell anchor);

  enum class Care { Tidy, Careless };
  /// Drops a shape where it best fills lines, or where it worst does.
  void PlayOneMove(Care care);
  void WaitForGameOver() { driver->Wait(3); }
};

}  // namespace dozen::blocks
