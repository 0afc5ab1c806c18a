/*
 * Checks the shipped shikaku levels and language tables straight from the source assets. Each
 * difficulty has a text file with one level per line, which LevelsOf parses afresh at every call.
 * The tests compare the levels with one another, then have the solver count solutions and measure
 * effort. Since that rests on the solver's list of placements, the list itself is compared with
 * the game's own Satisfies on a small board.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "games/shikaku/rules/text_files.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/shikaku/generator.h"
#include "tools/levels/shikaku/solver.h"

namespace dozen::shikaku {
namespace {

std::vector<Level> LevelsOf(int difficulty) {
  std::vector<Level> all;
  for (const std::string& line :
       SplitLines(levels::ReadSourceAsset(fmt::format("shikaku/shikaku/{}.txt", difficulty)))) {
    if (!line.empty()) all.push_back(ParseLevel(line));
  }
  return all;
}

int Area(const Level& level) { return level.gridSizeX * level.gridSizeY; }

bool HasShapeClue(const Level& level) {
  return std::ranges::any_of(level.levelInfo,
                             [](const Region& region) { return std::holds_alternative<Icon>(region.clue); });
}

TEST(Levels, AreAllDifferentAndBringShapesAfterNumbers) {
  // Lives outside the loop, so a cut may not come back in another difficulty either.
  std::set<Pattern> cuts;
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    const std::vector<Level> all = LevelsOf(difficulty);
    ASSERT_EQ(std::ssize(all), totalLevel);
    EXPECT_TRUE(std::ranges::is_sorted(all, {}, Area));
    for (const Level& level : all) {
      EXPECT_TRUE(cuts.insert(CutOf(level)).second);
      EXPECT_EQ(HasShapeClue(level), difficulty > 0);
    }
  }
  EXPECT_EQ(Area(LevelsOf(0).front()), 4 * 4);
  EXPECT_EQ(Area(LevelsOf(kDifficulties - 1).back()), 8 * 8);
}

TEST(Levels, HaveOneSolutionEachAndGrowHarder) {
  const Placements placements;
  // Two clues of 2 in opposite corners allow a cut into rows or into columns, which proves that
  // the solver can report more than one solution.
  const Level ambiguous{2, 2, {{{0, 0}, 2}, {{1, 1}, 2}}};
  ASSERT_EQ(Analyse(ambiguous, placements).solutions.size(), 2);

  double effortBefore = 0;
  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    std::array<double, 2> halves{};
    int index = 0;
    for (const Level& level : LevelsOf(difficulty)) {
      const Analysis analysis = Analyse(level, placements);
      EXPECT_TRUE(analysis.IsUnique()) << difficulty << ", " << index;
      // The first half of the levels goes to index 0 and the second to 1. This needs an even
      // totalLevel: an odd one would give index 2 at the end.
      halves[index++ / (totalLevel / 2)] += analysis.effort;
    }
    EXPECT_LT(halves[0], halves[1]) << difficulty;
    EXPECT_LT(std::exchange(effortBefore, halves[0] + halves[1]), halves[0] + halves[1]) << difficulty;
  }

  // The claim rests on the solver knowing every region that the game accepts: try all of a small board.
  const Mask board = BoardMask(4, 3);
  // Steps down through every non-empty subset of the 12 cells, 4095 in all, and stops at 0.
  for (Mask mask = board; mask; mask = (mask - 1) & board) {
    const std::vector<Cell> cells = CellsOf(mask);
    for (const Shape shape :
         {Shape::Bar, Shape::Corner, Shape::Block, Shape::Tee, Shape::Cup, Shape::Cross, Shape::Step}) {
      const std::vector<Icon>& icons = placements.IconsOf(shape);
      // The mask itself picks one icon and one clue cell, which keeps the run short and gives the
      // same choices each time.
      const Icon& icon = icons[mask % 97 % icons.size()];
      const Cell cell = cells[mask % 89 % cells.size()];
      // Equality tests both directions: no region missing from the list and none too many. The
      // binary search needs that list sorted.
      ASSERT_EQ(std::ranges::binary_search(placements.Of(icon, cell), mask), Satisfies(cells, cell, icon))
          << mask;
    }
  }
}

// The lists are compared place by place, so a key that only one language has makes them differ.
TEST(LanguageTables, HaveTheSameKeys) {
  const auto keysOf = [](const char* language) {
    std::vector<std::string> keys;
    const std::string text = levels::ReadSourceAsset(fmt::format("shikaku/Localization/{}.txt", language));
    for (const auto& [key, value] : ParseTextTable(text)) keys.push_back(key);
    return keys;
  };
  EXPECT_EQ(keysOf("en"), keysOf("zh"));
}

}  // namespace
}  // namespace dozen::shikaku
