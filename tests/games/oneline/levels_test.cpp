/*
 * Checks the shipped one-stroke figures: that the solver's answer can be drawn, that a finger can
 * tell the lines apart, that the figures are centred and differ, and that they get harder.
 * ForLevels loads each level from the source assets and passes its ways on with the number of the
 * world. Drawing, which holds the rules of play, replays the solution pass by pass. SegmentsOf
 * turns a figure into a set of lines, which makes pictures comparable whatever the order of their
 * ways.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/oneline/rules/drawing.h"
#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/rules/level_data.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/oneline/plane.h"
#include "tools/levels/oneline/solver.h"

namespace dozen::OneLine {
namespace {

using Level = std::vector<Ways>;

Level Load(int world, int level) {
  return ParseLevel(levels::ReadSourceAsset("oneline/" + LevelPath(world, level) + ".txt"));
}

void ForLevels(auto check) {
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    for (int level = 1; level <= LevelData::totalLevelsPerWorld; ++level) {
      SCOPED_TRACE(LevelPath(world, level));
      check(Load(world, level), world);
    }
  }
}

// `move` maps each end point before the segment is made: the identity gives the figure itself,
// another function gives its image. Equal segments fall together in the set.
std::set<Segment> SegmentsOf(const Level& ways, auto move) {
  std::set<Segment> segments;
  for (const Ways& way : ways) segments.emplace(move(way.startingGridPosition), move(way.endGridPositon));
  return segments;
}

TEST(Levels, NumberOneUnbrokenSolution) {
  ForLevels([](const Level& ways, int) {
    Drawing drawing(ways);
    for (const auto& [number, pass] : SolutionOf(ways)) {
      // The numbers have to run from 1 without a gap, each one more than the passes drawn so far.
      ASSERT_EQ(number, std::ssize(drawing.connetedPaths()) + 1);
      ASSERT_TRUE(drawing.Allows(pass));
      // Before the first pass there is no head, and value_or then compares the start with itself.
      // After that, each pass must begin where the last one ended.
      ASSERT_EQ(drawing.Head().value_or(pass.From(ways)), pass.From(ways));
      drawing.pushConnectedPath(pass);
    }
    EXPECT_TRUE(drawing.CheckForWins());
  });
}

// Two ways that overlap would be the same, or one would run through an end of the other.
TEST(Levels, LeaveRoomForAFinger) {
  ForLevels([](const Level& ways, int) {
    const std::set<Segment> segments = SegmentsOf(ways, std::identity());
    // A set smaller than the list means that two ways share the same line.
    EXPECT_EQ(segments.size(), ways.size());
    for (const Segment segment : segments) {
      EXPECT_GE(Length(segment), 0.9f);
      for (const int point : PointsOf(ways)) {
        // The ends of a line lie on it, at distance 0, so the check is for the other points.
        if (segment.Touches(point)) continue;
        EXPECT_GE(Distance(GridManager::GetPosForGrid(point), segment), 0.55f) << point;
      }
    }
  });
}

TEST(Levels, AreCentredFillTheBoardAndAreMostlySymmetric) {
  int mirrored = 0;
  ForLevels([&](const Level& ways, int) {
    const std::vector<int> points = PointsOf(ways);
    const auto [left, right] = std::ranges::minmax(points, {}, GridManager::Column);
    // The points are taken to come in ascending order, so the first is in the top row and the last
    // in the bottom one.
    const int top = GridManager::Row(points.front()), bottom = GridManager::Row(points.back());
    EXPECT_LE(GridManager::Column(left), 1);
    // Columns run from 0 to 8, so a centred figure has sides that add up to 8, such as 1 and 7.
    // Rows may be one off, for an odd height has no exact middle.
    EXPECT_EQ(GridManager::Column(left) + GridManager::Column(right), 8);
    EXPECT_NEAR(top + bottom, 16, 1);
    EXPECT_GE(bottom - top, 10);
    // Column c becomes 8 - c, so 3 goes to 5. The figure counts as symmetric if this gives back
    // the same set of lines.
    mirrored += SegmentsOf(ways, std::identity()) == SegmentsOf(ways, [](int point) {
                  return GridManager::NumberAt(8 - GridManager::Column(point), GridManager::Row(point));
                });
  });
  EXPECT_GE(mirrored, 200);
}

TEST(Levels, AreAllDifferentPuzzlesAndPictures) {
  std::set<std::uint64_t> puzzles;
  std::set<std::set<Segment>> pictures;
  ForLevels([&](const Level& ways, int) {
    // insert reports false for what is already in the set, so any repeat fails.
    EXPECT_TRUE(puzzles.insert(PuzzleId(ways)).second);
    EXPECT_TRUE(pictures.insert(SegmentsOf(ways, std::identity())).second);
  });
}

TEST(Levels, BringArrowsInTheSecondWorldAndDoubleWaysInTheThird) {
  const auto isDouble = [](const Ways& way) { return way.Passes() > 1; };
  ForLevels([&](const Level& ways, int world) {
    if (world <= 2) {
      // An equality rather than an implication: no level of the first world has an arrow, and each
      // of the second has one. Later worlds may mix as they like.
      EXPECT_EQ(std::ranges::any_of(ways, &Ways::IsOneWay), world == 2);
    }
    if (world <= 3) {
      EXPECT_EQ(std::ranges::any_of(ways, isDouble), world == 3);
    }
  });
}

TEST(Levels, RiseWithinEachWorldAndFromWorldToWorld) {
#ifdef DOZEN_SANITIZE
  constexpr int kStride = 24;  // Measuring is slow there, so a sample does.
#else
  constexpr int kStride = 1;
#endif
  double previousTotal = 0;
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    double previous = 0, total = 0;
    for (int level = 1; level <= LevelData::totalLevelsPerWorld; level += kStride) {
      const double difficulty = Difficulty(Load(world, level));
      EXPECT_GE(difficulty, previous) << LevelPath(world, level);
      // Sets `previous` and adds the same value to the total in one go.
      total += previous = difficulty;
    }
    // Every world is sampled at the same levels, so the totals can be compared even with the
    // longer stride.
    EXPECT_GT(total, previousTotal) << world;
    previousTotal = total;
  }
  EXPECT_EQ(Load(1, 1).size(), 3);
  EXPECT_GE(Load(6, 50).size(), 30);
}

}  // namespace
}  // namespace dozen::OneLine
