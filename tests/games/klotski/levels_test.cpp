/*
 * Checks the shipped levels against the solver and the sliding rules, after testing the solver and
 * the generator on small boards. Load parses a level straight from the source assets, and
 * ForLevels hands each one to a check under a trace that names its path. Wins replays the solver's
 * moves by the rules of the game, so a wrong solver cannot vouch for itself. The tests that search
 * use kSearchEvery as their stride, while the cheap ones look at each level.
 */
#include <gmock/gmock.h>

#include <map>

#include "games/klotski/rules/const.h"
#include "games/klotski/rules/sliding.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/klotski/generator.h"
#include "tools/levels/klotski/solver.h"

namespace dozen::Klotski {
namespace {

#ifdef DOZEN_SANITIZE
constexpr int kSearchEvery = 21;  // Searching is slow there, so a sample does.
#else
constexpr int kSearchEvery = 1;
#endif

Level Load(int world, int level) {
  return ParseLevel(levels::ReadSourceAsset("klotski/" + LevelPath(world, level) + ".json"));
}

/// Calls `check(path, level)` for every `stride`th level of each world, in playing order.
void ForLevels(int stride, auto check) {
  for (int world = 1; world <= Const::kWorldCount; ++world) {
    // The stride starts anew in each world, so level 1 is visited in all of them: 21 gives 1, 22,
    // 43 and 64 in a world of 64.
    for (int level = 1; level <= Const::WORLD_LEVELS[world - 1]; level += stride) {
      SCOPED_TRACE(LevelPath(world, level));
      check(LevelPath(world, level), Load(world, level));
    }
  }
}

/// Whether every move is one that a player could drag, and the last alone solves the board.
bool Wins(Layout layout, const std::vector<Move>& moves) {
  for (const Move& move : moves) {
    BarInfo& bar = layout.bars.at(move.bar);
    const int axis = bar.Axis();
    // Taken before the bar moves, for the room on each side depends on where it starts.
    const Limit limit = SlidingLimit(layout, bar);
    bar.pos += move.amount;
    if (move.amount[1 - axis] != 0) return false;
    // Both limits are cells that the bar may cover, hence the -1: a bar of two cells at 1 ends on
    // 2.
    if (bar.pos[axis] < limit.lower || bar.pos[axis] + bar.size[axis] - 1 > limit.upper) return false;
    // Comparing addresses tells the last move from an equal one earlier. A board solved too soon
    // fails, and so does an empty list.
    if (IsSolvingMove(layout, bar, move.amount)) return &move == &moves.back();
  }
  return false;
}

Layout Small(std::string_view bars) { return {.matrix = 4, .bars = Utils::GetBars(bars)}; }

TEST(Solver, CountsASlideOfAnyLengthAndTheLastPushAsOneMoveEach) {
  // In the third board b must slide left before a can drop two cells, and then red leaves: three
  // moves.
  const std::pair<const char*, int> cases[] = {
      {"- - - - . - - 0 0 . - - - - . - - - -", 1},
      {"- - a - . 0 0 a - . - - - - . - - - -", 2},
      {"- - a - . 0 0 a - . - - - - . - - b b", 3},
  };
  for (const auto& [bars, moves] : cases) EXPECT_EQ(std::ssize(Solve(Small(bars)).value()), moves) << bars;
  // Two bars of two cells fill the whole column of four, so neither can let red through.
  EXPECT_FALSE(Solve(Small("- - a - . 0 0 a - . - - a - . - - - -")));
}

TEST(Solver, AClusterIsWhatSlidingCanReach) {
  const Layout start = Small("- - a - . 0 0 a - . - - - - . - - b b");
  // Here b went left, a went down and red went one to the right. The other letters make no
  // difference.
  EXPECT_EQ(ClusterId(start), ClusterId(Small("- - - - . - 0 0 - . - - y - . x x y -")));
  EXPECT_NE(ClusterId(start), ClusterId(Small("- - - a . 0 0 - a . - - - - . - - b b")));
  // The same bars on the same lines, but the red one cannot get past the other.
  EXPECT_NE(ClusterId({.matrix = 5, .bars = Utils::GetBars("- - a . - - a . 0 0 a . - . -")}),
            ClusterId({.matrix = 5, .bars = Utils::GetBars("- - a . - - a . - - a 0 0 . - . -")}));
}

TEST(Generator, MakesAPuzzleOfTheLengthThatItClaims) {
  levels::Rng rng(7);
  const Level level = ParseLevel(WriteLevel(MakePuzzle(8, rng)));
  EXPECT_GE(level.designMove, 8);
  EXPECT_EQ(std::ssize(Solve(level.layout).value()), level.designMove);
}

TEST(Levels, HaveBarsOfTwoOrThreeCellsAndTheRedOneBeforeTheGate) {
  ForLevels(1, [](const std::string&, const Level& level) {
    for (const BarInfo& bar : level.layout.bars) {
      EXPECT_THAT(bar.size[bar.Axis()], testing::AnyOf(2, 3));
      // The equality works both ways: another horizontal bar in the exit row fails, and so does a
      // red one elsewhere.
      EXPECT_EQ(bar.IsHorizontal() && bar.pos.y == ExitRow(level.layout.matrix), bar.IsRed());
    }
  });
}

TEST(Levels, StateTheFewestMovesThatWin) {
  ForLevels(kSearchEvery, [](const std::string&, const Level& level) {
    const std::vector<Move> moves = Solve(level.layout).value();
    EXPECT_EQ(std::ssize(moves), level.designMove);
    EXPECT_TRUE(Wins(level.layout, moves));
  });
}

TEST(Levels, RiseFromAFewMovesToFortyOrMore) {
  int previous = 0;
  ForLevels(1, [&](const std::string&, const Level& level) {
    // The count carries over from world to world, so the first level of a world may not be easier
    // than the last one before it.
    EXPECT_GE(level.designMove, previous);
    previous = level.designMove;
  });
  EXPECT_LE(Load(1, 1).designMove, 3);
  EXPECT_GE(previous, 40);
  for (int world = 1; world <= Const::kWorldCount; ++world) {
    EXPECT_LT(Load(world, 1).designMove, Load(world, Const::WORLD_LEVELS[world - 1]).designMove) << world;
  }
}

TEST(Levels, AreAllDifferentPuzzles) {
  std::map<std::string, std::string> pathOfCluster;
  ForLevels(kSearchEvery, [&](const std::string& path, const Level& level) {
    // emplace keeps the entry that is already there, so the message can name the earlier level.
    const auto [first, isNew] = pathOfCluster.emplace(ClusterId(level.layout), path);
    EXPECT_TRUE(isNew) << "the same puzzle as " << first->second;
  });
}

}  // namespace
}  // namespace dozen::Klotski
