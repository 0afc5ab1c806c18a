/*
 * Tests the rules without a screen: cells and their mates, box layout, clock times, and the
 * parsers of level files and the screen table. SmallBoard wires sixteen cells to their mates, so
 * an entry in one cell can change whether another is right. The parsers must throw on bad input,
 * while a damaged time yields an empty result.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "games/sudoku/rules/cell.h"
#include "games/sudoku/rules/clock_time.h"
#include "games/sudoku/rules/level.h"
#include "games/sudoku/rules/screen_table.h"

namespace dozen::Sudoku {
namespace {

using testing::ElementsAre;

const BoardSize& kSmall = SizeOf(GameType::Sudoku_Four);

/// The wired cells of a 4x4 board.
struct SmallBoard {
  explicit SmallBoard(std::string_view givens) {
    std::vector<Cell*> all, boxes[4];
    for (int i = 0; i < 16; ++i) {
      // Coordinates count from 1 with the column first: index 6 becomes (3, 2).
      cells[i].InitCoordinate(i % 4 + 1, i / 4 + 1);
      cells[i].Reset(givens[i] - '0');
      all.push_back(&cells[i]);
      boxes[kSmall.BoxOf(i)].push_back(&cells[i]);
    }
    // A second pass, because the lists must be full before a cell takes its mates from them. They
    // point into cells, so a board must stay where it was made.
    for (int i = 0; i < 16; ++i) {
      cells[i].InitAnotherPosXListAndPosYList(all);
      cells[i].InitAnotherOnTheSameGridList(boxes[kSmall.BoxOf(i)]);
    }
  }

  Cell cells[16];
};

TEST(Boxes, OfTheMiddleSizeAreTwoRowsByThreeColumns) {
  const std::vector<Unit> units = SizeOf(GameType::Sudoku_Six).Units();
  // Units lists six rows, then six columns, then the boxes, so 12 + 1 is the second box.
  EXPECT_THAT(units[12 + 1], ElementsAre(3, 4, 5, 9, 10, 11));
  EXPECT_THAT(units[12 + 4], ElementsAre(24, 25, 26, 30, 31, 32));
}

TEST(Cells, RefuseWhatRepeatsAGivenButNotWhatRepeatsAnEntry) {
  // Three givens each meet the corner in one way only: 1 in the box at R2C2, 2 down the column at
  // R4C1, 3 along the row at R1C4.
  SmallBoard board("0003010000002000");
  Cell& corner = board.cells[0];
  EXPECT_EQ(corner.Enter(1), Entry::RepeatsInBox);
  EXPECT_EQ(corner.Enter(2), Entry::RepeatsInColumn);
  EXPECT_EQ(corner.Enter(3), Entry::RepeatsInRow);
  EXPECT_THAT(corner.candidateNumberList, ElementsAre());
  EXPECT_EQ(board.cells[3].Enter(4), Entry::NotEditable);

  EXPECT_EQ(board.cells[2].Enter(4), Entry::Added);
  EXPECT_EQ(corner.Enter(4), Entry::Added);
  EXPECT_EQ(corner.Enter(4), Entry::Removed);
}

TEST(Cells, AreRightWithOneDigitThatNoMateHoldsAlone) {
  for (const int mate : {2, 8, 5}) {  // In its row, its column and its box.
    SmallBoard board("0000000000000000");
    Cell &one = board.cells[0], &other = board.cells[mate];
    EXPECT_FALSE(one.IsRight());
    one.Enter(2);
    EXPECT_TRUE(one.IsRight());
    other.Enter(2);
    EXPECT_FALSE(one.IsRight() || other.IsRight()) << mate;
    // The mate now holds 2 and 3 as mere marks, so it no longer spoils the first cell but is not
    // right itself.
    other.Enter(3);
    EXPECT_TRUE(one.IsRight());
    EXPECT_FALSE(other.IsRight());

    other.solutionValue = 2;
    other.Reveal();
    // A revealed cell counts as right though the first cell holds the same 2; only the player's
    // entry becomes wrong.
    EXPECT_TRUE(other.IsRight());
    EXPECT_FALSE(one.IsRight());
    EXPECT_EQ(other.Enter(1), Entry::NotEditable);
  }
}

TEST(Cells, CompleteARowOnlyWhenItIsFullAndHasNoRepeat) {
  for (const auto& [second, completes] : {std::pair{0, false}, {1, false}, {2, true}}) {
    SmallBoard board("0034000000000000");
    board.cells[0].Enter(1);
    if (second != 0) board.cells[1].Enter(second);
    // The row is 1, second, 3, 4: it has a gap with 0, a repeat with 1, and is complete with 2.
    EXPECT_EQ(board.cells[0].Completes(board.cells[0].anotherPosYList), completes) << second;
  }
}

TEST(Times, CarryIntoHoursAndReadOnlyAsThreeNumbers) {
  ClockTime time = ClockTime::FromStored("0,59,59").value();
  EXPECT_EQ(time.Shown(), "00:59:59");
  time.AddSecond();
  EXPECT_EQ(time.Shown(), "01:00:00");
  EXPECT_EQ(time.Stored(), "1,0,0");
  // The last text has the right shape, but its seconds are too large for a 32-bit number.
  for (const char* damaged : {"", "4,37", "0,4,37,1", "0,x,3", "0:4:37", "0,-4,37", "0,4,99999999999"}) {
    EXPECT_FALSE(ClockTime::FromStored(damaged)) << damaged;
  }
}

TEST(LevelFiles, ReadBlanksAsEmptyCellsAndSortById) {
  const auto levels =
      ParseLevels(kSmall, R"([{"id":2,"topic":"4000000000000000"},{"id":1,"topic":" 20 000000000003"}])");
  EXPECT_THAT(levels.at(0).Topic, ElementsAre(0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3));
  EXPECT_EQ(levels.at(1).Topic[0], 4);
}

TEST(LevelFiles, ThatAreMalformedAreRefused) {
  for (const char* text :
       {"", "{}", "[1]", R"([{"id":1}])", R"([{"topic":"0000000000000000"}])", R"([{"id":1,"topic":"00"}])",
        R"([{"id":1,"topic":"x000000000000000"}])", R"([{"id":1,"topic":"5000000000000000"}])",
        R"([{"id":2,"topic":"0000000000000000"}])"}) {
    EXPECT_ANY_THROW(ParseLevels(kSmall, text)) << text;
  }

  const auto parseSix = [](char firstGiven, char lastAnswer) {
    return ParseLevels(
        SizeOf(GameType::Sudoku_Six),
        fmt::format(R"([{{"id":1,"question":"{:<36}","answer":"12345645612323456156123434561261234{}"}}])",
                    firstGiven, lastAnswer));
  };
  // The format pads the question with blanks, leaving one given. '1' agrees with the answer and
  // '5' completes its last row, 612345. Below, '2' contradicts the answer, and '4' repeats a digit
  // in that row.
  EXPECT_NO_THROW(parseSix('1', '5'));
  EXPECT_ANY_THROW(parseSix('2', '5'));
  EXPECT_ANY_THROW(parseSix('1', '4'));
}

TEST(ScreenTable, RefusesUnknownAndRepeatedNames) {
  const auto parse = [](const char* second) {
    return ParseScreenTable(fmt::format(
        R"({{"infoList":[{{"panelTypeString":"Pause","path":"a"}},{{"panelTypeString":"{}","path":"b"}}]}})",
        second));
  };
  EXPECT_EQ(parse("Help").infoList.at(1).panelType, UIPanelType::Help);
  EXPECT_ANY_THROW(parse("help"));
  EXPECT_ANY_THROW(parse("Pause"));
}

}  // namespace
}  // namespace dozen::Sudoku
