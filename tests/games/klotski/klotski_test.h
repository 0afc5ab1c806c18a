// Plays Klotski as a player does.
#pragma once

#include <fmt/core.h>

#include "engine/assets.h"
#include "games/klotski/play/bar_region.h"
#include "games/klotski/play/game_state.h"
#include "tests/player/player_test.h"
#include "tools/levels/klotski/solver.h"

namespace dozen::Klotski {

class KlotskiTest : public PlayerTest {
 protected:
  /// From the hub, for a level on the page that opens.
  void OpenLevel(int world, int level) {
    Open({"BtnKlotski", fmt::format("World{}", world), fmt::format("Level{}", level)});
  }

  /// Stores three stars for the first `levels` of a world. Call it before `Start`.
  void GivePassed(int world, int levels) {
    options.preferences.emplace_back(fmt::format("unclock_bar_unlocked_level_world_{}", world), levels + 1);
    for (int level = 1; level <= levels; ++level) {
      options.preferences.emplace_back(fmt::format("unclock_bar_num_star_level_{}_{}", world, level), 3);
    }
  }

  static Bar& BarNamed(std::string_view key) {
    return FindNode(fmt::format("BarRegion/Bar_{}", key))->Get<Bar>();
  }

  static Vec2 PixelBeside(const Bar& bar, Vec2 cells) {
    return Driver::PixelOf(bar.node(), cells * bar.barSize);
  }

  void Slide(const Bar& bar, Vec2 cells) { driver->Drag(PixelBeside(bar, {}), PixelBeside(bar, cells), 2); }

  /// Plays a shortest solution of the untouched board, and waits for the result.
  void SolveLevel() {
    const std::optional<std::vector<Move>> moves = Solve(GameState::Get().LoadedLevelNode.value().layout);
    for (const Move& move : moves.value()) Slide(*BarRegion::instance()->listBars()[move.bar], move.amount);
    driver->Wait(1);
  }
};

}  // namespace dozen::Klotski
