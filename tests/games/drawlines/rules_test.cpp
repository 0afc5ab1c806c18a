// Paths, stars, and the level and progress formats.
#include <gmock/gmock.h>

#include "games/drawlines/rules/board.h"
#include "games/drawlines/rules/progress.h"

namespace dozen::DrawLines {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A . . A
// . B . .
// . . . B
class BoardTest : public testing::Test {
 protected:
  // Presses the first cell, moves through the rest and returns the step of the last one. `cells`
  // must not be empty, as its first entry is read unchecked. The finger stays down until a test
  // calls `Release`.
  Step Trace(std::initializer_list<int> cells) {
    Step step = board.GridCellClickBegan(*cells.begin());
    for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) step = board.GridCellClickMoved(*cell);
    return step;
  }
  const std::vector<int>& PathOf(int pair) const { return board.gridLines()[pair].path; }

  // Cells are numbered row by row, four to a row, so dot 5 is row 1, column 1 counted from zero.
  Board board{
      3, 4, {.dotsPairs = {{.firstDot = {0}, .secondDot = {3}}, {.firstDot = {5}, .secondDot = {11}}}}};
};

TEST_F(BoardTest, IsCompleteOnceEveryPairIsJoinedThoughCellsStayEmpty) {
  EXPECT_EQ(Trace({3, 2, 1, 0}), Step::Joined);
  EXPECT_FALSE(board.IsComplete());
  // Cell 4 lies beside the end at 0, but a joined line grows no further under the same press.
  EXPECT_EQ(board.GridCellClickMoved(4), Step::Ignored);
  EXPECT_EQ(Trace({5, 6, 7, 11}), Step::Joined);
  board.Release();
  EXPECT_TRUE(board.IsComplete());
}

TEST_F(BoardTest, AnUnfinishedPathGoesWithTheFinger) {
  Trace({0, 1, 2});
  board.Release();
  EXPECT_THAT(PathOf(0), IsEmpty());
  // Release must clear the cells as well as the path, while dot 0 still knows its partner 3. A
  // press on the bare cell 1 then begins nothing.
  EXPECT_EQ(board.gridCells()[1].gridLineIndex, kNone);
  EXPECT_EQ(board.gridCells()[0].tragetIndex, 3);
  EXPECT_EQ(Trace({1}), Step::Ignored);
}

TEST_F(BoardTest, EnteringItsOwnPathCutsItBack) {
  // The path winds round so that its end, 4, lies beside its start, 5. Going from 4 to 5 therefore
  // enters the oldest cell of the path and leaves that alone.
  EXPECT_EQ(Trace({5, 6, 10, 9, 8, 4}), Step::Grew);
  EXPECT_EQ(board.GridCellClickMoved(8), Step::CutBack);
  EXPECT_THAT(PathOf(1), ElementsAre(5, 6, 10, 9, 8));
  board.GridCellClickMoved(4);
  EXPECT_EQ(board.GridCellClickMoved(5), Step::CutBack);
  EXPECT_THAT(PathOf(1), ElementsAre(5));
  EXPECT_FALSE(board.gridCells()[10].currentlyUsed);
}

TEST_F(BoardTest, JumpsAddNothingAndThePathResumes) {
  // Cell 4 follows 3 in number but starts the next row, so neighbours can't be told by a
  // difference of one alone.
  Trace({3, 4, 6, 1, 2});  // Round the edge, diagonally, two along, and then beside it.
  EXPECT_THAT(PathOf(0), ElementsAre(3, 2));
}

TEST_F(BoardTest, AnotherLineIsWipedByCrossingItReachingItsDotOrPressingIt) {
  Trace({0, 1, 2, 3});
  // This line takes cells 1 and 2 from the first one, which loses its whole path and not only
  // those two cells.
  EXPECT_EQ(Trace({5, 1, 2, 6, 7, 11}), Step::Joined);
  EXPECT_THAT(PathOf(0), IsEmpty());

  // Dot 5 belongs to the other pair, so the path stops at 4, yet the line that owned the dot is
  // wiped all the same.
  EXPECT_EQ(Trace({0, 4, 5}), Step::Blocked);
  EXPECT_THAT(PathOf(0), ElementsAre(0, 4));
  EXPECT_THAT(PathOf(1), IsEmpty());

  // Cell 0 is an end of the finished line and 2 lies inside it. Pressing either wipes the line and
  // starts no new one.
  for (const int pressed : {0, 2}) {
    Trace({3, 2, 1, 0});
    EXPECT_EQ(Trace({pressed}), Step::Wiped);
    EXPECT_FALSE(board.gridLines()[0].completedLine);
    EXPECT_EQ(board.currentLine(), nullptr);
  }
}

TEST(StarsRating, FallsAtTwoAndThreeSecondsACell) {
  // With 25 cells the limits are 50 and 75 seconds. Exactly 50 still earns three stars, but
  // exactly 75 has already dropped to one.
  for (const auto& [seconds, stars] : {std::pair{50, 3}, {51, 2}, {74, 2}, {75, 1}}) {
    EXPECT_EQ(static_cast<int>(StarsRating::GetLevelStarsRating(seconds, 25)), stars) << seconds;
  }
}

TEST(MissionFile, AMalformedLevelKeepsItsPlace) {
  // Three columns by two rows give cells 0 to 5, so index 6 is off the board. The next levels use
  // one cell for both dots, have no pairs, and aren't an object at all.
  const LevelsManager mission = ParseMission(R"({"defaultSprite": "dot", "numberOfCols": 3, "numberOfRows": 2,
    "levels": [{"dotsPairs": [{"firstDot": {"index": 0}, "secondDot": {"index": 6}}]},
               {"dotsPairs": [{"firstDot": {"index": 1}, "secondDot": {"index": 1}}]},
               {"dotsPairs": []}, 7,
               {"dotsPairs": [{"firstDot": {"index": 0}, "secondDot": {"index": 5}}]}]})");
  ASSERT_EQ(mission.levels.size(), 5u);
  for (int index = 0; index < 4; ++index) {
    EXPECT_THAT(mission.levels[index].dotsPairs, IsEmpty());
    EXPECT_NE(mission.levels[index].fault, "");
  }
  EXPECT_EQ(mission.levels[4].dotsPairs.at(0).connectSprite, "dot");
  // A bad board size throws for the whole mission, where a bad level only gets a `fault`.
  EXPECT_ANY_THROW(ParseMission(R"({"numberOfCols": 13, "numberOfRows": 5, "levels": [{}]})"));
}

TEST(Progress, MergingKeepsTheRecordsThatStillFit) {
  MissionData played = MissionData::Fresh(3, 2);
  played.levelsData[1] = {2, false, StarsNumber::TWO};

  // The stored mission 9 has no counterpart in the first list and is dropped, which alone doesn't
  // call for a save.
  const MergedData same =
      GetFilterdMissionsData({MissionData::Fresh(3, 2)}, {MissionData::Fresh(9, 1), played});
  EXPECT_THAT(same.filterdMissionsData, ElementsAre(played));
  EXPECT_FALSE(same.needsToSaveNewData);

  // The stored mission was made with 2 and the current one with 4, so its record is replaced by a
  // fresh one and must be saved.
  const MergedData grown = GetFilterdMissionsData({MissionData::Fresh(3, 4)}, {played});
  EXPECT_THAT(grown.filterdMissionsData, ElementsAre(MissionData::Fresh(3, 4)));
  EXPECT_TRUE(grown.needsToSaveNewData);
}

TEST(Progress, ReadsBackWhatWasWrittenAndRefusesDamage) {
  MissionsData list{MissionData::Fresh(3, 2), MissionData::Fresh(4, 1)};
  list[0].levelsData[1] = {2, false, StarsNumber::THREE};
  const std::string bytes = Serialize(list);
  EXPECT_EQ(Deserialize(bytes), list);

  // Every proper prefix has to throw, the empty one included, so a file cut short is never read as
  // a shorter list.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_ANY_THROW(Deserialize(bytes.substr(0, length))) << length;
  }
  for (const char opener : {'\x81', '\x7F'}) EXPECT_ANY_THROW(Deserialize(std::string(1000000, opener)));
  // The cast makes a star value beyond `THREE`, which must not survive the round trip.
  list[0].levelsData[1].starsLevel = static_cast<StarsNumber>(4);
  EXPECT_ANY_THROW(Deserialize(Serialize(list)));
}

}  // namespace
}  // namespace dozen::DrawLines
