// Plays Twinkle as a player does.
#pragma once

#include "engine/camera.h"
#include "games/twinkle/play/twinkle_game_play.h"
#include "tests/player/player_test.h"

namespace dozen::twinkle {

/// A board whose bottom rows are `rows`, each filled up with empty slots.
inline Board BoardOf(std::initializer_list<std::string> rows) {
  std::string digits((yMax - rows.size()) * xMax, '0');
  for (const std::string& row : rows) digits += row + std::string(xMax - row.size(), '0');
  return ReadBoard(digits).value();
}

class TwinkleTest : public PlayerTest {
 protected:
  void Enter() { Open({"BtnEliminate", "twinkle"}); }

  /// Starts the app and enters a stored game of level 1.
  void Resume(const Board& board, int score = 0, int coins = 0) {
    options.preferences.insert(options.preferences.begin(), {{"TwinkleGameState", 1},
                                                             {"TwinkleLevel", 1},
                                                             {"TwinkleScore", score},
                                                             {"TwinkleSlots", WriteBoard(board)},
                                                             {"MyCoin", coins}});
    Start();
    Enter();
  }

  static TwinkleGamePlay& Game() { return *TwinkleGamePlay::instance(); }
  static int Coins() { return Prefs().GetInt("MyCoin"); }

  void TapSlot(int x, int y) {
    driver->Tap(Driver::PixelOf(*Game().StarBack, Game().geometry.PositionOf(x, y)));
  }

  void PopGroup(int x, int y) {
    TapSlot(x, y);
    TapSlot(x, y);
  }

  /// A tool's or the pause button, after which input rests for a second.
  void TapGated(std::string_view button) {
    driver->Tap(button);
    driver->Wait(1.1);
  }
};

}  // namespace dozen::twinkle
