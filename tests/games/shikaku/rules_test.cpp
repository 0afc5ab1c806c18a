/*
 * Checks the puzzle's rules on their own, without a screen or a player: clues, patterns, painting,
 * tips and the text formats. Accepts() turns a drawn region into cells and asks Satisfies(), so
 * the clue cases can be read as pictures. The brush and tip tests paint the one-row level of Row()
 * through After(), which leaves its paint in the grid it is given. Their expectations therefore
 * build on the strokes before them and depend on that order. Row() also serves as the level that
 * is written, damaged and read back.
 */
#include <gmock/gmock.h>

#include "games/shikaku/rules/grid.h"
#include "games/shikaku/rules/text_files.h"

namespace dozen::shikaku {
namespace {

/// The region is drawn as an icon is, with a 2 on the clue's cell.
bool Accepts(const Clue& clue, std::string_view region) {
  const Pattern rows = ParsePattern(region);
  std::vector<Cell> cells;
  Cell clueCell{};
  for (int y = 0; y < std::ssize(rows); ++y) {
    for (int x = 0; x < std::ssize(rows[y]); ++x) {
      // The offset moves the region away from the origin, so a rule that looked at absolute
      // positions would fail.
      if (rows[y][x] != 0) cells.emplace_back(x + 3, y + 2);
      if (rows[y][x] == kMarkedItem) clueCell = cells.back();
    }
  }
  return Satisfies(cells, clueCell, clue);
}

TEST(Clue, ANumberWantsThatManyCellsInOnePiece) {
  EXPECT_TRUE(Accepts(1, "2"));
  EXPECT_TRUE(Accepts(5, "011/210/010"));
  EXPECT_FALSE(Accepts(4, "011/210/010"));
  // Three cells, but with a gap, so the count alone is not enough. In the next case the two cells
  // touch at a corner, which does not join them.
  EXPECT_FALSE(Accepts(3, "2101"));
  EXPECT_FALSE(Accepts(2, "20/01"));
}

TEST(Clue, AShapeMayBeStretchedButKeepsItsTurnAndItsCluesPlace) {
  // Each case is an icon, a region and whether they match. Stretching may move the mark along an
  // arm, as from 121 to 1121, but not to another corner, as from 21/11 to 12/11.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"211/111/111", "21/11", true},
      {"211/111/111", "2111/1111/1111/1111/1111", true},
      {"211/111/111", "12/11", false},
      {"211/111/111", "211", false},
      {"210/110/000", "21/11", false},  // A small block in a corner is not the full icon.
      {"211/100/100", "21/10", true},
      {"211/100/100", "21111/10000/10000", true},
      {"211/100/100", "211/110/110", false},  // Only thin arms stretch.
      {"211/100/100", "112/001/001", false},
      {"211/100/100", "121/100", false},
      {"121/100/100", "1121/1000", true},
      {"000/111/000", "1211", true},
      {"000/111/000", "2", false},
      {"000/111/000", "2/1", false},
      {"000/111/000", "2101", false},
      {"000/211/000", "211", false},    // The icon goes on above and below the mark, and the region does not.
      {"021/010/010", "21/10", false},  // On the region's left edge, so the mark must be on the icon's.
      {"101/101/211", "1001/1001/1001/2111", true},
      {"101/101/211", "100/101/211", true},
      {"101/101/211", "001/001/101/211", true},
      {"201/101/111", "001/201/111", true},
      {"210/010/011", "210/011", true},
      {"210/011/000", "210/010/010/011", true},
      {"210/010/011", "021/110", false},
  };
  for (const auto& [icon, region, accepted] : cases) {
    EXPECT_EQ(Accepts(ParseIcon(icon), region), accepted) << icon << " and " << region;
  }
}

TEST(Pattern, HasANormalForm) {
  // Equal neighbouring rows and columns fold together, so 11111/00100/00100 becomes 111/010. Full
  // shapes keep a size that tells them apart: one cell stays 1, a bar becomes two cells and a
  // block three by three.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "1"},
      {"1111", "11"},
      {"1/1/1", "1/1"},
      {"11/11", "111/111/111"},
      {"11111/00100/00100", "111/010"},
      {"1/0/0/1", "1/0/1"},
  };
  for (const auto& [pattern, form] : cases) {
    EXPECT_EQ(NormalForm(ParsePattern(pattern), ZeroRows::Keep), ParsePattern(form)) << pattern;
  }
  // Each row of the result is a column of the source, the last column first: 01, then 10, then 10.
  EXPECT_EQ(rotateList(ParsePattern("110/001"), true), ParsePattern("01/10/10"));
}

/// One row of five cells, with a 2 on the first and a bar's icon on the third.
Level Row() {
  return {
      5, 1, {{{0, 0}, 2, {{0, 0}, {1, 0}}}, {{2, 0}, ParseIcon("000/111/000"), {{2, 0}, {3, 0}, {4, 0}}}}};
}

/// The row's colours after a stroke over these columns.
std::string After(Grid& grid, const std::vector<int>& columns) {
  // The brush is new for each call but the grid is the caller's, so paint adds up from one call to
  // the next.
  Brush brush;
  brush.Press(grid, {columns.front(), 0});
  for (const int x : columns) brush.MoveTo(grid, {x, 0});
  std::string row;
  for (int x = 0; x < 5; ++x) row += std::to_string(grid.ColorAt({x, 0}));
  return row;
}

TEST(Brush, PaintsStepByStepFromAColouredCell) {
  Grid grid(Row());
  EXPECT_EQ(After(grid, {4, 3, 2, 1}), "10200") << "a blank cell gives no colour";
  EXPECT_EQ(After(grid, {0, 3, 4}), "10200") << "a jump is not followed";
  // Column 4 is a jump from 0 and is ignored, 1 is painted, 2 keeps its clue's colour, and 3 is
  // painted from beyond it.
  EXPECT_EQ(After(grid, {0, 4, 1, 2, 3}), "11210") << "it passes over another clue";
  EXPECT_EQ(After(grid, {3, 4}), "11211") << "a painted cell goes on in its colour";
  EXPECT_EQ(After(grid, {2, 3, 4}), "11222") << "paint covers paint";
}

TEST(Grid, TipsGoToAWrongRegionAndThenToOneThatHasStrayed) {
  Grid grid(Row());
  // The row is now 10220. The bar is content with two cells, while the number 2 has one, so region
  // 1 gets the tip.
  After(grid, {2, 3});
  EXPECT_EQ(grid.RegionForTip(), 1);
  After(grid, {0, 1});
  EXPECT_TRUE(grid.IsCorrect(1) && grid.IsCorrect(2) && !grid.IsFull());
  // With 11220 both clues are satisfied, but column 4 is blank. The bar falls short of its
  // solution, so the tip goes there.
  EXPECT_EQ(grid.RegionForTip(), 2);
}

TEST(Level, IsReadFromItsLineOrRefused) {
  const std::string good = WriteLevel(Row());
  // A carriage return at the end of the line is accepted and does not come back when the level is
  // written.
  EXPECT_EQ(WriteLevel(ParseLevel(good + "\r")), good);

  const std::pair<std::string, std::string> damages[] = {
      {"{", "["},           {"\"w\":5", "\"w\":4"}, {"\"h\":1", "\"h\":2000000000"},
      {",\"t\":1", ""},     {"\"n\":2", "\"m\":2"}, {"\"n\":2", "\"n\":-1"},
      {"[0,0,0,", "[0,0,"}, {"\"x\":2", "\"x\":0"},
  };
  for (const auto& [from, to] : damages) {
    std::string line = good;
    // If the text to damage is not in the line, replace() throws a different exception and the
    // case fails, so a changed format cannot pass unnoticed.
    EXPECT_THROW(ParseLevel(line.replace(line.find(from), from.size(), to)), MalformedLevel) << to;
  }
}

TEST(TextTable, TrimsAndBreaksLines) {
  // The first equals sign splits a line, so sum keeps 1=1. A backslash followed by n becomes a
  // line break, and lines without a sign are dropped.
  EXPECT_EQ(ParseTextTable("  a key  =  one\\ntwo \r\n\nno sign\nsum=1=1"),
            (TextTable{{"a key", "one\ntwo"}, {"sum", "1=1"}}));
}

}  // namespace
}  // namespace dozen::shikaku
