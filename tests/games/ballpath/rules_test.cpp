/*
 * Checks the rules of the game by calling them directly on values, with no app running. Levels
 * come either from a drawing or from JSON text put together here, and pass through the reader and
 * writer before being compared whole. The reader must refuse bad text with a message that names
 * the cause. The walk along a track and the star rating are tried on small tables of cases.
 */
#include <gmock/gmock.h>

#include "games/ballpath/rules/track.h"
#include "tests/games/ballpath/drawn_level.h"

namespace dozen::Wendary {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Types 0 and 1 are the start and the goal, and sides are numbered in the order up, down, left,
// right. So this is a start open to the right beside a goal open to the left, on (0, 0) and (1,
// 0).
constexpr const char* kEnds = R"({"type": 0, "paths": [3]}, {"type": 1, "paths": [2]})";
constexpr const char* kHint = R"({"x": 0, "y": 0}, {"x": 1, "y": 0})";

// The text in `more` goes in front of the maps, so it must end with its own comma.
std::string File(const std::string& maps, const std::string& hint = kHint, const std::string& more = "") {
  return "{" + more + R"("maps": [)" + maps + R"(], "hintPath": [)" + hint + "]}";
}

TEST(LevelFile, WhatIsWrittenReadsBack) {
  const Level level = Drawn("Sr ld* o  . Fur* Gl  F . ud", 3, 7);
  EXPECT_EQ(ParseLevel(WriteLevel(level)), level);
}

TEST(LevelFile, CellsLeftOutAreEmptyAndTheSizeIsFour) {
  const Level level = ParseLevel(File(kEnds));
  EXPECT_EQ(level.size, 4);
  EXPECT_EQ(level.Find(TileType::Goal), Cell(1, 0));
  EXPECT_EQ(level.TileAt({3, 3}), nullptr);
}

TEST(LevelFile, OnlyTheThreeLowestStarsAreKept) {
  // Five stars are written. Counting from the bottom row, left to right, the first three are on
  // (1, 0), (2, 0) and (0, 1); the two higher ones are dropped.
  EXPECT_EQ(ParseLevel(WriteLevel(Drawn("Sr lr* Gl  ud* . ud*  . ud* ud*"))),
            Drawn("Sr lr Gl  ud* . ud  . ud* ud*"));
}

TEST(LevelFile, AMalformedOneSaysWhy) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\"maps\": [", "not a JSON object"},
      {"{}", "'maps' not found"},
      {File(kEnds, kHint, R"("size": 100000,)"), "\"size\" is not"},
      {File(kEnds, kHint, R"("size": "4",)"), "\"size\" is not"},
      {File(R"({"type": 5})"), "\"type\" is not"},
      {File(R"({"type": 0}, {"type": 1})"), "no start with a way out"},
      {File(R"({"type": 0, "paths": [3]})"), "no goal"},
      {File(kEnds, ""), "hint does not lead"},
      {File(kEnds, R"({"x": 0, "y": 0}, {"x": 2, "y": 2}, {"x": 1, "y": 0})"), "hint does not lead"},
      {File(kEnds, R"({"x": 0, "y": 0}, {"x": 4, "y": 0})"), "\"x\" is not"},
  };
  for (const auto& example : cases) {
    EXPECT_THAT([&] { ParseLevel(example.first); }, ThrowsMessage<MalformedLevel>(HasSubstr(example.second)))
        << example.first;
  }
}

TEST(TrackCheck, FollowsOpenSidesToTheGoalAndAlwaysEnds) {
  const struct {
    const char* what;
    const char* board;
    int cells;
  } cases[] = {
      {"straight", "Sr lr Gl", 3},
      {"winding, over a fixed piece", "Sd . Gd  ur Flr lu", 5},
      {"off the edge", "Su lr Gl", 0},
      {"a gap", "Sr . Gl", 0},
      {"a blank", "Sr o Gl", 0},
      {"a piece turned away", "Sr dr Gl", 0},
      {"a goal turned away", "Sr lr Gd", 0},
      {"a fork's last side leads on", "Sr ldr Gl", 3},
      {"a fork's other side does not", "Sr lrd Gl", 0},
      {"no exit", "Sr l Gl", 0},
      {"a loop", "Sr ldr ld  . ur ul  Gu", 0},
      {"a loop through the start", "Sdr ld .  ur ul .  Gu", 0},
  };
  // At a fork the walk takes the last listed side that it did not come in by, so the order of the
  // letters matters: "ldr" goes on right to the goal, "lrd" goes down off the board. A walk with
  // no track counts as 0 cells.
  for (const auto& [what, board, cells] : cases) {
    EXPECT_EQ(std::ssize(FindTrack(Drawn(board)).value_or(std::vector<Cell>())), cells) << what;
  }
}

TEST(Rating, CountsMovesInClassicModeAndStarsInStarMode) {
  const Level classic{.targetMove = 9}, star{.mode = LevelMode::Star, .targetMove = 9};
  // With a target of 9, up to 12 moves still earn two stars and 13 earn one. In star mode the
  // moves do not matter.
  for (const auto& [moves, stars] : {std::pair{8, 3}, {9, 3}, {10, 2}, {12, 2}, {13, 1}}) {
    EXPECT_EQ(Rating(classic, moves, 0), stars) << moves;
    EXPECT_EQ(Rating(star, moves, 2), 2) << moves;
  }
}

}  // namespace

}  // namespace dozen::Wendary
