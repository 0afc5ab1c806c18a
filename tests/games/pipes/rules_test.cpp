// The rules, and the levels that ship.
#include <gtest/gtest.h>

#include <set>

#include "games/pipes/rules/network.h"
#include "tools/levels/common/source_assets.h"

namespace dozen::Plumber {
namespace {

using enum PipeColor;

std::string Read(const std::string& path) { return levels::ReadSourceAsset("pipes/" + path + ".json"); }

// Parsed on the first call and kept for the whole run, so the reference stays valid for every
// board.
const std::vector<CellTemplate>& Templates() {
  static const std::vector<CellTemplate> templates = ParseTemplates(Read(kTemplatesPath));
  return templates;
}

// These serve as CellIndex, so their order must match that of the templates in the file.
enum { kBlank, kStart, kEnd, kStraight, kBend, kTee, kCross, kBridge };
enum { kUp, kRight, kDown, kLeft };

// Both rotation fields get the same value, so no pipe needs a turn before a test asks IsGameOver.
LevelCellData Of(int form, int rotation = 0, PipeColor color = None) {
  return {form, rotation, rotation, color};
}

// The row count is a whole division, so the list must fill its last row: 9 cells in 3 columns make
// 3 rows.
Network Board(int columns, const std::vector<LevelCellData>& cells) {
  return Network({.row = static_cast<int>(cells.size()) / columns, .column = columns, .cellList = cells},
                 Templates());
}

TEST(PipeRules, ColoursMix) {
  const auto mix = [](std::initializer_list<PipeColor> colors) {
    Colors set;
    for (const PipeColor color : colors) set[static_cast<int>(color)] = true;
    return MixPipeColor(set);
  };
  EXPECT_EQ(mix({}), None);
  EXPECT_EQ(mix({AB}), AB);
  EXPECT_EQ(mix({C, A}), AC);
  EXPECT_EQ(mix({A, B, C}), ABC);
  // A mixed colour does not mix again, not even with one of its own parts.
  EXPECT_EQ(mix({A, AB}), None);
}

TEST(PipeRules, OnlyAColouredPipeCanLeak) {
  // The tee here touches no coloured pipe, so its open ends do no harm. In the next board it
  // carries A and its third opening leaks.
  EXPECT_TRUE(Board(4, {Of(kStart, kRight, A), Of(kStraight), Of(kEnd, kLeft, A), Of(kTee)}).IsGameOver());
  EXPECT_FALSE(Board(3, {Of(kStart, kRight, A), Of(kTee), Of(kEnd, kLeft, A)}).IsGameOver());
  EXPECT_FALSE(Board(3, {Of(kStart, kRight, A), Of(kStraight), Of(kEnd, kLeft, B)}).IsGameOver());
}

TEST(PipeRules, ACrossMixesWhatABridgeKeepsApart) {
  // A runs from left to right and B from top to bottom through cell 4. A cross turns both into AB,
  // so neither end gets its own colour.
  const auto through = [](int middle) {
    return Board(3, {Of(kBlank), Of(kStart, kDown, B), Of(kBlank),           //
                     Of(kStart, kRight, A), Of(middle), Of(kEnd, kLeft, A),  //
                     Of(kBlank), Of(kEnd, kUp, B), Of(kBlank)});
  };
  EXPECT_TRUE(through(kBridge).IsGameOver());
  EXPECT_FALSE(through(kCross).IsGameOver());
  EXPECT_EQ(through(kCross).Cells()[4].ColorOf(0), AB);
}

TEST(PipeRules, AFolderMayEndInEitherSlash) { EXPECT_EQ(ParseGroups("[{}]").at(0).LevelPath(3), "Easy/3"); }

TEST(PipeLevels, StartUnsolvedGrowAndAreWonByHintsAlone) {
  std::set<std::string> texts;
  std::set<int> messages;
  // Kept across groups, so the first level of a group may not have fewer pipes than the last of
  // the group before.
  int pipesBefore = 0, decoys = 0;
  // Declared outside the loops because the size check at the end looks at the last level read.
  Level level;
  for (const LevelGroup& group : ParseGroups(Read(kGroupsPath))) {
    for (int levelNo = 1; levelNo <= group.TotalLevel; ++levelNo) {
      SCOPED_TRACE(group.LevelPath(levelNo));
      level = ParseLevel(Read(group.LevelPath(levelNo)), Templates());
      Network network(level, Templates());
      EXPECT_FALSE(network.IsGameOver());
      for (const int cell : network.WrongCells()) network.Fix(cell);
      EXPECT_TRUE(network.IsGameOver());

      int pipes = 0;
      // Redundant pipes are counted as decoys, apart from those that must not decrease; blanks
      // count as neither.
      for (LevelCellData& cell : level.cellList) {
        (cell.Redundant ? decoys : pipes) += cell.CellIndex == kBlank ? 0 : 1;
        // With the starting turns cleared, two levels that differ only in their scramble give the
        // same text and fail the insert below.
        cell.CurrentRotationValue = 0;
      }
      EXPECT_GE(pipes, std::exchange(pipesBefore, pipes));
      EXPECT_TRUE(texts.insert(WriteLevel({.cellList = level.cellList})).second);
      messages.insert(level.messagePopupIndex);
    }
  }
  EXPECT_EQ(texts.size(), 200u);
  EXPECT_EQ(level.row * level.column, 7 * 8);
  EXPECT_EQ(messages, (std::set{-1, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_GT(decoys, 0);
}

}  // namespace
}  // namespace dozen::Plumber
