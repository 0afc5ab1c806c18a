/*
 * Checks the rules of groups, falling, scoring and tap positions by calling them directly on small
 * boards, without starting the app.
 */
#include <gmock/gmock.h>

#include "games/twinkle/rules/scoring.h"
#include "tests/games/twinkle/twinkle_test.h"

namespace dozen::twinkle {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Slots 79 and 80 both hold a 2 and follow each other by index, but lie at opposite edges, so 79
// must stay out of the group. Diagonal neighbours do not join either.
TEST(TwinkleRules, AGroupJoinsOnlySideBySide) {
  const Board board = BoardOf({"1200000002", "2100000000", "2221"});
  EXPECT_THAT(GroupAt(board, IndexOf(0, 9)), UnorderedElementsAre(80, 90, 91, 92));
  EXPECT_TRUE(GroupAt(board, IndexOf(1, 8)).empty());
  EXPECT_FALSE(HasGroup(BoardOf({"21", "123"})));
}

TEST(TwinkleRules, StarsFallInOrderAndColumnsCloseToTheLeft) {
  EXPECT_EQ(Settled(BoardOf({"1004", "0000", "2030"})), BoardOf({"1", "234"}));
}

TEST(TwinkleRules, TargetsBonusAndPaintChoices) {
  EXPECT_THAT((std::array{GetTargetScore(5), GetTargetScore(9), GetTargetScore(10), GetTargetScore(12)}),
              ElementsAre(10000, 20000, 24000, 32000));
  EXPECT_THAT((std::array{EndBonus(0), EndBonus(1), EndBonus(11)}), ElementsAre(2000, 1980, 0));
  EXPECT_THAT(OtherColors(4), ElementsAre(1, 2, 3, 5));
  EXPECT_THAT(OtherColors(5), ElementsAre(1, 2, 3, 4));
}

// Columns are 2 apart and column 2 is centred on -5, so -6 lies midway to column 1 and -4 midway
// to column 3. Half a step is 1, so 1.1 is off the board.
TEST(TwinkleRules, ATapBetweenTwoColumnsGoesToTheEvenOne) {
  const BoardGeometry geometry{.delta = 2, .yOffset = 0};
  EXPECT_EQ(geometry.SlotAt({-6, 0}), 2);
  EXPECT_EQ(geometry.SlotAt({-4, 0}), 2);
  EXPECT_EQ(geometry.SlotAt({0, 1.1f}), std::nullopt);
}

}  // namespace
}  // namespace dozen::twinkle
