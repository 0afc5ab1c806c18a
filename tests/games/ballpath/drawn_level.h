// Levels drawn as text, for tests.
#pragma once

#include <sstream>

#include "games/ballpath/rules/level.h"

namespace dozen::Wendary {

/// A word for each cell, rows from the top. "." is empty; otherwise the letters of the open sides (udlr),
/// with S for the start, G for the goal, F for a fixed tile and * for a star. "o" is a blank tile.
inline Level Drawn(const std::string& picture, int size = 3, int targetMove = 1) {
  Level level{.size = size, .targetMove = targetMove, .maps = std::vector<TileP>(size * size)};
  std::istringstream words(picture);
  std::string word;
  for (int index = 0; words >> word; ++index) {
    TileP& tile = level.maps.at(level.IndexOf({index % size, size - 1 - index / size}));
    if (word != ".") tile.type = TileType::Normal;
    for (const char letter : word) {
      if (const auto kind = std::string_view("SGF").find(letter); kind != word.npos)
        tile.type = TileType(kind);
      if (const auto side = std::string_view("udlr").find(letter); side != word.npos)
        tile.paths.push_back(Path(side));
      if (letter != '*') continue;
      tile.hasStar = true;
      level.mode = LevelMode::Star;
    }
  }

  const Cell goal = level.Find(TileType::Goal).value();
  for (Cell cell = level.Find(TileType::Start).value(); cell != goal;) {
    level.hintPath.push_back(cell);
    const int axis = cell.x == goal.x;
    cell[axis] += cell[axis] < goal[axis] ? 1 : -1;
  }
  level.hintPath.push_back(goal);
  return level;
}

}  // namespace dozen::Wendary
