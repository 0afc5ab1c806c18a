// Plays the dot-connecting game as a player does.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/graphics/panel.h"
#include "games/drawlines/play/data_manager.h"
#include "games/drawlines/play/game_manager.h"
#include "games/drawlines/play/levels_table.h"
#include "games/drawlines/play/mission.h"
#include "tests/player/player_test.h"

namespace dozen::DrawLines {

class DrawLinesTest : public PlayerTest {
 protected:
  /// The rating prompt stays out of the way.
  DrawLinesTest() { options.preferences.emplace_back("Rated", 1); }

  /// From the hub, for a level that is in view as the table opens.
  void OpenLevel(int mission, int level) {
    Open({"BtnDrawline", fmt::format("Mission-{}", mission), fmt::format("Level-{}", level)});
  }

  static GameManager& Game() { return *FindComponent<GameManager>(); }
  static const std::vector<int>& PathOf(int pair) { return Game().board().gridLines().at(pair).path; }
  static const std::vector<DotsPair>& Pairs() {
    return Mission::wantedMission()
        ->levelsManagerComponent.levels.at(LevelsTable::currentLevelID() - 1)
        .dotsPairs;
  }
  static LevelData Saved(int mission, int level) {
    MissionsData list = DataManager::LoadMissionsDataFromFile().value();
    return FindMissionDataById(mission, list)->levelsData.at(level - 1);
  }

  /// Whether the level table shows that level as the one to play next.
  bool IsMarkedCurrent(int level) const {
    const Node* face = driver->Find(fmt::format("Level-{}/unLock", level));
    return face && face->Get<Panel>().color == FindComponent<LevelsTable>()->currentLevelColor;
  }

  /// Presses the first cell and moves through the others, without letting go.
  void Trace(const std::vector<int>& cells) {
    const BoardView& grid = *Game().grid;
    for (const int& cell : cells) {
      const Vec2 pixel = Driver::PixelOf(grid.node(), grid.CentreOf(cell));
      &cell == cells.data() ? driver->Down(pixel) : driver->Move(pixel);
    }
  }
  void Draw(const std::vector<int>& cells) {
    Trace(cells);
    driver->Up();
  }
  /// Draws the level's own paths from pair `first` on, and waits for the result.
  void Solve(std::size_t first = 0) {
    for (std::size_t pair = first; pair < Pairs().size(); ++pair) Draw(Pairs()[pair].path);
    driver->Wait(1);
  }

  /// How often a sound whose name contains `name` has been played.
  int Heard(std::string_view name) const {
    return std::ranges::count_if(driver->audio.played,
                                 [&](const auto& played) { return played.file.find(name) != name.npos; });
  }
};

}  // namespace dozen::DrawLines
