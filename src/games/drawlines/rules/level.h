// The levels of a mission, and the file that holds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dozen::DrawLines {

/// The missions, one for each square grid from 5x5 to 10x10.
inline constexpr int kFirstMission = 3, kLastMission = 8;
constexpr int SideOfMission(int missionID) { return missionID + 2; }

/// Channels from 0 to 1.
struct Rgba {
  double r = 1, g = 0, b = 0, a = 1;
};

struct Dot {
  int index = 0;  ///< Row * columns + column, with rows counted from the top.
};

struct DotsPair {
  bool showPair = true;  ///< For level editors; the game shows every pair.
  bool applyColorOnSprite = true;
  std::string sprite;
  std::string connectSprite;  ///< Shown once the pair is joined.
  Rgba color;                 ///< Of the sprite. The pair's number is written in its complement.
  Rgba lineColor;
  Dot firstDot, secondDot;
  /// One way from the first dot to the second, for tools and tests. The game never looks at it.
  std::vector<int> path;
};

struct Level {
  bool showLevel = false;  ///< For level editors.
  bool showPairsNumber = true;
  std::vector<DotsPair> dotsPairs;
  /// Why the level could not be read. Such a level has no pairs.
  std::string fault;
};

struct LevelsManager {
  static constexpr int rowsLimit = 12, colsLimit = 12;

  std::string defaultSprite;      ///< For the pairs that name no sprite.
  bool createRandomColor = true;  ///< For level editors.
  int numberOfCols = 5, numberOfRows = 5;
  std::vector<Level> levels;
};

/// The resource path of a mission's file.
std::string MissionPath(int missionID);

/// Throws when the text is no mission. A malformed level keeps its place, with a `fault`, so that the others
/// keep their numbers and their progress.
LevelsManager ParseMission(std::string_view json);

/// One pair to a line, leaving out the flags that have their default.
std::string WriteMission(const LevelsManager& mission);

}  // namespace dozen::DrawLines
