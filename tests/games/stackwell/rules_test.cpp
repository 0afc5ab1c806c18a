/*
 * Plays one piece in a well, then writes wells to text and reads them back. A record has seven
 * fields parted by |, and records are joined by !. The first test arrives at kRecord by play, and
 * the later ones use it as good text.
 */
#include <gtest/gtest.h>

#include "games/stackwell/rules/history.h"

namespace dozen::Stackwell {
namespace {

constexpr const char* kRecord = "T|4$7$0|0$0$90|Block2|4$6$0,4$7$0,4$8$0,3$7$0|0$0$0,0$0$0,0$0$0,0$0$0|1";

TEST(StackwellRules, APieceTurnsInTheOpenButNotThroughAWall) {
  GridManager grid;
  grid.Enter(StackwellShape::Entering(ShapeType::T, 2).Moved({0, -12}));
  ASSERT_TRUE(grid.Turn(true));
  EXPECT_EQ(PackWell(grid), kRecord);

  while (grid.Move({1, 0})) {
  }
  // The long side now stands in the last column, 9, so turning it flat would need column 10. A
  // refused turn must leave quarterTurns at 1.
  EXPECT_FALSE(grid.Turn(true));
  EXPECT_EQ(grid.currentShape()->quarterTurns, 1);
}

TEST(StackwellRules, AWellSurvivesItsText) {
  const std::string text = std::string("O|0.5$0.5$0|0$0$270|Block5|0$0$0,1$0$0|0$0$0,0$0$0|0!") + kRecord;
  GridManager grid;
  EXPECT_EQ(UnpackWell(text, grid), 0);
  EXPECT_EQ(PackWell(grid), text);
  // Coordinates are rounded and not cut off: 2.9999 reads as 3, where truncation would give 2.
  EXPECT_EQ(ParseShape("I|4.5$0.5$0|0$0$1.001791E-05|Block0|2.9999$-1E-06$0|0$0$0|0")->piece.blocks[0].cell,
            glm::ivec2(3, 0));
}

TEST(StackwellRules, ABadRecordIsSkippedAndTheOthersStay) {
  for (const std::string bad : {
           "T|4$7$0|0$0$0|Block2|0$0$0|0",               // six fields
           "T|4$x$0|0$0$0|Block2|0$0$0|0$0$0|0",         // no number
           "T|4$7$0|0$0$0|Block2|nan$0$0|0$0$0|0",       //
           "../T|4$7$0|0$0$0|Block2|0$0$0|0$0$0|0",      // unknown names
           "T|4$7$0|0$0$0|../Icons/home|0$0$0|0$0$0|0",  //
           "T|4$7$0|0$0$0|Block2|10$0$0|0$0$0|0",        // outside the well
           "T|4$7$0|0$0$0|Block2|0$0$0|0$0$0|1",         // a second falling piece
       }) {
    GridManager grid;
    EXPECT_EQ(UnpackWell(kRecord + ("!" + bad), grid), 1) << bad;
    EXPECT_EQ(PackWell(grid), kRecord);
  }
  EXPECT_EQ(NextShape::Parse("4&&2"), (NextShape{4, 2}));
  for (const char* bad : {"", "4", "7&0", "0&6", "a&b"}) EXPECT_FALSE(NextShape::Parse(bad)) << bad;
}

}  // namespace
}  // namespace dozen::Stackwell
