// Plays the ball-path game as a player does.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets.h"
#include "games/ballpath/play/board.h"
#include "tests/games/ballpath/drawn_level.h"
#include "tests/player/player_test.h"
#include "tools/levels/ballpath/solver.h"

namespace dozen::Wendary {

class BallpathTest : public PlayerTest {
 protected:
  /// The rating prompt comes by chance, and would stand in the way.
  BallpathTest() { Give("Rated", 1); }

  /// Call it before `Start`.
  void Give(std::string key, platform::PreferenceValue value) {
    options.preferences.emplace_back(std::move(key), std::move(value));
  }
  static int Stored(std::string_view key) { return dozen::Prefs().GetInt(key, -1); }

  /// From the hub, for a level that the list shows as it opens.
  void OpenLevel(LevelId id) {
    const std::string world = id.world == 0 ? "World_Item" : fmt::format("World_Item{}", id.world);
    Open({"BtnWendary", NameOf(id.mode), world, fmt::format("Level{}", id.level + 1)});
  }
  /// Starts the app and opens `level` in the place of its mode's first.
  void OpenBoard(const Level& level) {
    Start();
    Assets::Override(LevelPath({level.mode}), WriteLevel(level));
    OpenLevel({level.mode});
  }

  static Board& TheBoard() { return *Board::instance(); }
  /// `cell` need not be whole.
  static Vec2 PixelAt(Vec2 cell) {
    const Node& board = TheBoard().node();
    return Driver::PixelOf(board, (cell + 0.5f) * board.Size() / Vec2(TheBoard().level().size));
  }
  void Slide(Vec2 from, Vec2 to) {
    driver->Drag(PixelAt(from), PixelAt(to), 2);
    driver->Wait(0.05);
  }

  void AwaitResult() {
    for (int waited = 0; waited < 20 && !FindNode("Content/Next"); ++waited) driver->Wait(0.4);
  }
  /// Plays a shortest solution of the untouched board.
  void SolveLevel() {
    const std::optional<std::vector<Move>> moves = Solve(TheBoard().level());
    for (const Move& move : moves.value()) Slide(move.from, move.to);
    AwaitResult();
  }

  int TimesPlayed(const std::string& clip) const {
    return std::ranges::count_if(driver->audio.played,
                                 [&](const auto& p) { return p.file.ends_with(clip + ".wav"); });
  }
};

}  // namespace dozen::Wendary
