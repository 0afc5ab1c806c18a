// A level and its line of JSON:
//
//   {"w":2,"h":2,"s":[{"b":[{"p":{"x":0,"y":0},"t":1},{"p":{"x":1,"y":0}}],"n":2}, ...]}
//
// "s" lists the regions. "b" is a region's cells in the solution, of which the one with "t" holds the clue:
// the number "n", or else the icon "s":{"items":[...]}.
#pragma once

#include <stdexcept>
#include <string>

#include "games/shikaku/rules/clue.h"

namespace dozen::shikaku {

inline constexpr int kDifficulties = 5;
/// In each difficulty.
inline constexpr int totalLevel = 50;
/// As many as there are colours.
inline constexpr int kMostRegions = 12;

struct Region {
  Cell clueCell{};
  Clue clue;
  /// Includes `clueCell`.
  std::vector<Cell> solution;
};

struct Level {
  int gridSizeX = 0, gridSizeY = 0;
  /// Regions count from 1: region k is element k - 1.
  std::vector<Region> levelInfo;

  int RegionCount() const { return static_cast<int>(levelInfo.size()); }
  const Region& RegionAt(int k) const { return levelInfo.at(k - 1); }
  bool Contains(Cell cell) const {
    return cell.x >= 0 && cell.x < gridSizeX && cell.y >= 0 && cell.y < gridSizeY;
  }
};

struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `MalformedLevel`, saying what is wrong.
Level ParseLevel(std::string_view line);
/// With no line feed.
std::string WriteLevel(const Level& level);

/// The cells that one stroke passes, from the clue on, to paint a region's solution.
std::vector<Cell> StrokeThrough(const Region& region);

}  // namespace dozen::shikaku
