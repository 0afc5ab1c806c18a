// Plays the one-stroke game as a player does.
#pragma once

#include <fmt/core.h>

#include "engine/assets.h"
#include "games/oneline/play/path_reader.h"
#include "games/oneline/play/player_data.h"
#include "games/oneline/rules/grid_manager.h"
#include "platform/files.h"
#include "tests/player/player_test.h"

namespace dozen::OneLine {

class OneLineTest : public PlayerTest {
 protected:
  std::string SavePath() const { return options.settings.dataDir + "/userInfo3.dat"; }
  PlayerDataObj Saved() const { return Decode(platform::ReadFile(SavePath()).value()).value(); }

  /// Saves the first so many levels of each world as passed.
  void GivePassed(const std::vector<int>& counts) {
    PlayerDataObj record;
    for (int world = 1; world <= std::ssize(counts); ++world) {
      for (int level = 1; level <= counts[world - 1]; ++level) record.SetLevelCrossed(world, level);
    }
    platform::WriteFileAtomically(SavePath(), Encode(record));
  }

  /// From the hub, for a level that is in view.
  void OpenLevel(int world, int level) {
    Open({"BtnOneLine", fmt::format("World{}", world), fmt::format("Level{}", level)});
  }

  static PathReader& Figure() { return *FindComponent<PathReader>(); }
  static Vec2 PixelAt(int point, Vec2 offset = {}) {
    return Driver::PixelOf(Figure().node(), GridManager::GetPosForGrid(point) + offset);
  }

  /// One stroke, which follows the straight line between each two points.
  void Trace(const std::vector<int>& points) {
    constexpr int kMovesPerWay = 4;
    driver->Down(PixelAt(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) {
      for (float move = 1; move <= kMovesPerWay; ++move) {
        driver->Move(Lerp(PixelAt(points[i - 1]), PixelAt(points[i]), move / kMovesPerWay));
      }
    }
    driver->Up();
  }

  void TraceSolution() {
    const std::vector<Ways> ways = Figure().drawing().ways();
    const std::vector<SolutionStep> steps = SolutionOf(ways);
    std::vector<int> points{steps.at(0).pass.From(ways)};
    for (const SolutionStep& step : steps) points.push_back(step.pass.To(ways));
    Trace(points);
  }

  /// Also waits for the result.
  void SolveLevel() {
    TraceSolution();
    driver->Wait(1.7);
  }
};

}  // namespace dozen::OneLine
