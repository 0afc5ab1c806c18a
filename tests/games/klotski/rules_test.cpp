/*
 * Tests the rules of the sliding puzzle without a scene: reading and writing levels, how far a bar
 * can slide, what solves a board, and how moves become stars and stars open worlds. Two boards
 * serve most of the tests. On kCrowded the bars hem each other in, and on kWayClear nothing stands
 * between red and the edge. They are constants, so a test that needs another position changes a
 * copy. Rows count from the bottom, so the first line of a board's text has the highest y.
 */
#include <gmock/gmock.h>

#include "games/klotski/rules/level.h"
#include "games/klotski/rules/sliding.h"
#include "games/klotski/rules/stars.h"

namespace dozen::Klotski {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Pixels for one cell. The drag tests multiply by it and divide again, so that they can state what
// they expect in cells.
constexpr float kBarSize = 78;

// Six columns and six rows, with the matrix left at its default. Red lies at (1, 3), between a on
// its left and b on its right.
const Layout kCrowded{.bars = Utils::GetBars("- - - e e - ."
                                             "- - - - - - ."
                                             "a 0 0 - b c ."
                                             "a - - d b c ."
                                             "- - - d - - ."
                                             "f f - - g g")};
const Layout kWayClear{.matrix = 4, .bars = Utils::GetBars("- - - a . - 0 0 - . b b - - . - - - -")};

// The key has to be on the board, as the result of the search is dereferenced at once. This one
// returns a reference, through which a test can move the bar.
BarInfo& Bar(Layout& layout, std::string_view key) {
  return *std::ranges::find(layout.bars, key, &BarInfo::key);
}
BarInfo Bar(const Layout& layout, std::string_view key) {
  return *std::ranges::find(layout.bars, key, &BarInfo::key);
}

TEST(LevelFile, BarsComeInReadingOrderWithRowsCountedFromTheBottom) {
  // Runs of blanks, tabs and line breaks all part the cells, and a dot ends a row. The bar "long"
  // appears in the top and bottom rows alone, yet gets a height of 3: a bar spans from its first
  // cell to its last. Whether it crosses another is for ParseLevel to refuse.
  EXPECT_THAT(Utils::GetBars(" - long -  x .\n0 0 - -. -\tlong - x "),
              ElementsAre(BarInfo{"long", {1, 0}, {1, 3}}, BarInfo{"x", {3, 0}, {1, 3}},
                          BarInfo{"0", {0, 1}, {2, 1}}));
}

TEST(LevelFile, NumbersMayBeWrittenAsText) {
  EXPECT_EQ(ParseLevel(R"({"matrix": " 4 ", "move": "7", "bars": "- - - a . - 0 0 - . b b - - . - - - -"})"),
            (Level{kWayClear, 7}));
}

TEST(LevelFile, WhatIsWrittenReadsBack) {
  const Level level{kCrowded, 12};
  EXPECT_EQ(ParseLevel(WriteLevel(level)), level);
}

TEST(LevelFile, AMalformedOneSaysWhy) {
  // Each text has one fault, and the message must name it. In "a . 0 0 . a" the bar a spans three
  // rows and so runs through red in the middle one.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"matrix": 4, "move")", "not a JSON object"},
      {R"([4, 2])", "not a JSON object"},
      {R"({"move": 2, "bars": "0 0"})", "\"matrix\" is missing"},
      {R"({"matrix": 4, "bars": "0 0"})", "\"move\" is missing"},
      {R"({"matrix": 4, "move": 2})", "\"bars\" is missing"},
      {R"({"matrix": 4, "move": 2, "bars": null})", "\"bars\" is neither"},
      {R"({"matrix": 4.5, "move": 2, "bars": "0 0"})", "\"matrix\" is not an integer"},
      {R"({"matrix": 4, "move": "two", "bars": "0 0"})", "\"move\" is not an integer"},
      {R"({"matrix": 4, "move": 99999999999, "bars": "0 0"})", "\"move\" is not an integer"},
      {R"({"matrix": 3, "move": 2, "bars": "0 0"})", "outside 4 to 6"},
      {R"({"matrix": 7, "move": 2, "bars": "0 0"})", "outside 4 to 6"},
      {R"({"matrix": 4, "move": 2, "bars": "0 0 - a a"})", "\"a\" lies off the board"},
      {R"({"matrix": 4, "move": 2, "bars": "a . a . 0 0 . - . -"})", "\"a\" lies off the board"},
      {R"({"matrix": 4, "move": 2, "bars": "a . 0 0 . a"})", "across another bar"},
      {R"({"matrix": 4, "move": 2, "bars": "0 0 a a . - - a a"})", "more than one cell thick"},
      {R"({"matrix": 4, "move": 2, "bars": "a a"})", "no red bar"},
      {R"({"matrix": 4, "move": 2, "bars": "0 . 0"})", "not horizontal"},
  };
  for (const auto& example : cases) {
    EXPECT_THAT([&] { ParseLevel(example.first); }, ThrowsMessage<MalformedLevel>(HasSubstr(example.second)))
        << example.first;
  }
}

TEST(Sliding, TheNearestBarOrEdgeOnEachSideSetsTheLimit) {
  // For b, the bar e in the top row leaves 4 as the highest cell and g in the bottom row leaves 1
  // as the lowest. For a, nothing is above, so the edge at 5 counts.
  const std::pair<const char*, Limit> cases[] = {
      {"0", {1, 3}}, {"a", {1, 5}}, {"b", {1, 4}}, {"d", {0, 4}}, {"e", {0, 5}}, {"f", {0, 3}}, {"g", {2, 5}},
  };
  for (const auto& [key, limit] : cases) EXPECT_EQ(SlidingLimit(kCrowded, Bar(kCrowded, key)), limit) << key;
}

TEST(Sliding, OnlyTheRedBarMayLeaveTheBoard) {
  // The board ends at cell 3, but with a clear way red may slide on until its end is at 6.
  EXPECT_EQ(SlidingLimit(kWayClear, Bar(kWayClear, "0")), (Limit{0, 6}));
  EXPECT_EQ(SlidingLimit(kWayClear, Bar(kWayClear, "b")), (Limit{0, 3}));
}

TEST(Sliding, ABarOfOneCellSlidesUpAndDown) {
  Layout layout = kWayClear;
  // Now b covers columns 2 and 3 of row 1, right below the column of a. That leaves a rows 2 and
  // 3, and shows that a single cell counts as vertical.
  Bar(layout, "b").pos.x = 2;
  EXPECT_EQ(SlidingLimit(layout, Bar(layout, "a")), (Limit{2, 3}));
}

TEST(Sliding, ADragStaysOnItsLineAndWithinItsLimit) {
  const auto drag = [](std::string_view key, glm::vec2 cells) {
    const BarInfo bar = Bar(kCrowded, key);
    return ClampCentre(bar, SlidingLimit(kCrowded, bar), cells * kBarSize, kBarSize) / kBarSize;
  };
  // The result is the centre of the bar. Red may cover cells 1 to 3, so its centre stays between 2
  // and 3, and its height stays 3.5 whatever the finger does.
  EXPECT_EQ(drag("0", {2.25, 0}), glm::vec2(2.25, 3.5));
  EXPECT_EQ(drag("0", {9, 9}), glm::vec2(3, 3.5));
  // The bar b may cover cells 1 to 4 of its column, so its lowest centre is 2, and x keeps to the
  // middle of column 4.
  EXPECT_EQ(drag("b", {9, -9}), glm::vec2(4.5, 2));
}

TEST(Sliding, ADroppedBarTakesTheNearestCellAndHalvesGoToTheEvenOne) {
  const BarInfo bar{"a", {0, 5}, {3, 1}};
  // A half goes to the even neighbour: 0.5 to 0, but both 1.5 and 2.5 to 2.
  const std::pair<float, int> cases[] = {{0, 0}, {0.5f, 0}, {0.51f, 1}, {1.49f, 1}, {1.5f, 2}, {2.5f, 2}};
  for (const auto& [dragged, cell] : cases) {
    const glm::vec2 centre = CentreOf(bar, kBarSize) + glm::vec2(dragged * kBarSize, 0);
    EXPECT_EQ(SnapToCell(bar, centre, kBarSize), glm::ivec2(cell, 5)) << dragged;
  }
}

TEST(Sliding, OnlyPushingTheRedBarRightAlongAClearWaySolves) {
  EXPECT_TRUE(IsSolvingMove(kWayClear, Bar(kWayClear, "0"), {1, 0}));
  EXPECT_FALSE(IsSolvingMove(kWayClear, Bar(kWayClear, "0"), {-1, 0}));
  EXPECT_FALSE(IsSolvingMove(kWayClear, Bar(kWayClear, "b"), {1, 0}));

  Layout lastCellTaken = kCrowded;
  // Lowering b frees its cell in red's row, so c in the last column is all that still blocks the
  // way.
  Bar(lastCellTaken, "b").pos.y = 1;
  EXPECT_FALSE(IsSolvingMove(lastCellTaken, Bar(lastCellTaken, "0"), {1, 0}));
}

TEST(Stars, FollowTheDesignCount) {
  // Three stars reach up to 1.2 times the design count, 12 for 10 or 54 for 45, and two stars up
  // to 1.5 times. A design count of 0 leaves one star.
  const std::array<int, 3> cases[] = {{10, 10, 3}, {12, 10, 3}, {13, 10, 2}, {15, 10, 2},
                                      {16, 10, 1}, {54, 45, 3}, {1, 0, 1}};
  for (const auto& [moves, design, stars] : cases)
    EXPECT_EQ(StarsFor(moves, design), stars) << moves << "/" << design;
}

TEST(Stars, OpenWorlds) {
  // The pairs stand on both sides of each threshold: 80, 150 and 200.
  const std::pair<int, int> cases[] = {{0, 1},   {79, 1},  {80, 2},  {149, 2},
                                       {150, 3}, {199, 3}, {200, 4}, {768, 4}};
  for (const auto& [stars, worlds] : cases) EXPECT_EQ(OpenWorlds(stars), worlds) << stars;
}

}  // namespace
}  // namespace dozen::Klotski
