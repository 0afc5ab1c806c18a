// The boards, the shapes, the bombs and the saved document.
#include <algorithm>
#include <set>

#include "tests/fixtures/log_capture.h"
#include "tests/games/blocks/blocks_test.h"

namespace dozen::blocks {
namespace {

Grid FullGrid(GameMode mode) {
  Grid grid(mode);
  // With every cell filled, FullLines returns all the lines that the mode has.
  for (const BlockData& block : grid.BlockList()) grid.SetFilled(block.cell, true);
  return grid;
}

TEST(BlocksGrid, EveryHexagonCellLiesOnThreeStraightLines) {
  const Grid grid = FullGrid(GameMode::hexa);
  ASSERT_EQ(grid.BlockList().size(), 61u);
  const std::vector<FullLine> lines = grid.FullLines();
  // Three directions with nine lines each.
  ASSERT_EQ(lines.size(), 27u);

  std::vector<int> crossings(61);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<Cell>& cells = lines[i].cells;
    // Within a direction the lengths run 5, 6, 7, 8, 9, 8, 7, 6, 5. For i = 0 this is 9 - 4 = 5,
    // and for i = 4 it is 9 - 0.
    EXPECT_EQ(std::ssize(cells), 9 - std::abs(static_cast<int>(i % 9) - 4));
    EXPECT_EQ(lines[i].kind, i < 18 ? FullLine::Kind::Diagonal : FullLine::Kind::Row);
    const Vec2 span =
        kHexagonTiling.Offset(cells.back().rowId - cells[0].rowId, cells.back().columnId - cells[0].columnId);
    // From first to last centre, n cells in a straight line span n - 1 cell widths. A bend would
    // make the span shorter.
    EXPECT_NEAR(glm::length(span), (cells.size() - 1) * kHexagonTiling.size.x, 1);
    // blockId serves as an index here, so the ids have to run from 0 to 60.
    for (const Cell cell : cells) ++crossings[grid.Find(cell)->blockId];
  }
  EXPECT_THAT(crossings, testing::Each(3));
}

TEST(BlocksGrid, AShapeFitsOnlyOnEmptyCellsOfTheBoard) {
  Grid grid(GameMode::classic);
  // The lookup has to see past repeated "(Clone)" endings to find the shape.
  const BlockShape& square = *ShapeNamed(ShapesOf(GameMode::classic), "BigSquare(Clone)(Clone)");
  // A 3 by 3 square has 8 * 8 places on a 10 by 10 board. Filling {4, 4} takes away the nine that
  // cover it, leaving 55.
  EXPECT_EQ(grid.PlacesFor(square).size(), 64u);
  grid.SetFilled({4, 4}, true);
  EXPECT_EQ(grid.PlacesFor(square).size(), 55u);
  // The first shape is a single cell and the board is empty, so this can fail only because the
  // hexagon has no cell {0, 5}.
  EXPECT_FALSE(Grid(GameMode::hexa).CheckForEmptyBlocks(ShapesOf(GameMode::hexa)[0], {0, 5}));
}

TEST(BlocksShapes, AreDistinctJoinedAndHoldTheirAnchor) {
  for (const GameMode mode : {GameMode::plus, GameMode::hexa}) {
    const Tiling& tiling = TilingOf(mode);
    std::set<std::string> names;
    std::set<std::vector<BlockShapeDetails>> outlines;
    EXPECT_EQ(ShapesOf(mode)[0].objectBlocksids.size(), 1u);
    for (const BlockShape& shape : ShapesOf(mode)) {
      SCOPED_TRACE(shape.name);
      std::vector<BlockShapeDetails> cells = shape.objectBlocksids;
      EXPECT_THAT(cells, testing::Contains(BlockShapeDetails{}));
      int joints = 0;
      for (const BlockShapeDetails a : cells) {
        for (const BlockShapeDetails b : cells) {
          // a < b counts each pair once. Two cells are joined if their centres are about one cell
          // width apart, with 1 of slack for rounding.
          joints += a < b && glm::length(tiling.Offset(a.rowID - b.rowID, a.columnId - b.columnId)) <
                                 tiling.size.x + 1;
        }
      }
      // n cells can't hang together with fewer than n - 1 joints.
      EXPECT_GE(joints, std::ssize(cells) - 1);

      std::ranges::sort(cells);
      const BlockShapeDetails first = cells[0];
      // Moves the first sorted cell to the origin, so one outline with two different anchors is
      // caught as a duplicate: {-1, 0}, {0, 0} becomes {0, 0}, {1, 0}.
      for (BlockShapeDetails& cell : cells) cell = {cell.rowID - first.rowID, cell.columnId - first.columnId};
      EXPECT_TRUE(outlines.insert(cells).second);
      EXPECT_TRUE(names.insert(shape.name).second);
    }
  }
}

TEST(BlocksShapes, ThePoolFollowsTheWeightsAndTheMode) {
  const BlockShape weighted[] = {{.blockProbability = 3}, {.blockProbability = 0}, {.blockProbability = 1}};
  // Each index appears as often as its weight, so a weight of 0 keeps a shape out.
  EXPECT_THAT(PoolOf(weighted, GameMode::classic), testing::ElementsAre(0, 0, 0, 2));
  for (const GameMode mode :
       {GameMode::classic, GameMode::bomb, GameMode::timer, GameMode::plus, GameMode::hexa}) {
    const bool takesAll = mode == GameMode::plus || mode == GameMode::hexa;
    // Indices come in rising order, so the last one tells how far the pool reaches: to the end in
    // plus and hexa, to index 18 in the other modes.
    EXPECT_EQ(PoolOf(ShapesOf(mode), mode).back(), takesAll ? std::ssize(ShapesOf(mode)) - 1 : 18);
  }
  // Ties that limit to a name, so a shape added or moved before it fails here.
  EXPECT_EQ(ShapesOf(GameMode::classic)[18].name, "BigCorner4");
}

TEST(BlocksBombs, ComeEveryFifthDropInGrowingNumbersUpToTen) {
  const struct {
    // The expected numbers fit one bomb for every fifty moves begun, cut so that at most ten are
    // live. 105 moves call for 3, but with 8 live only 2 fit, and with 10 none.
    int moves, live, expected;
  } cases[] = {{4, 0, 0},   {5, 0, 1},   {50, 3, 1},  {55, 3, 2},  {55, 9, 1},
               {100, 0, 2}, {105, 0, 3}, {105, 8, 2}, {105, 10, 0}};
  for (const auto& [moves, live, expected] : cases) EXPECT_EQ(NewBombCount(moves, live), expected) << moves;
}

TEST(BlocksDocument, IsWrittenInItsStoredForm) {
  const GameDocument game{.totalScore = 900,
                          .currentScore = 40,
                          .currentMode = GameMode::bomb,
                          .suggestedObjects = {"Dot(Clone)"},
                          .blocks = {{{3, 7}, {0.77f, 1, 1 / 3.f}}},
                          .bombs = {{{3, 7}, 6}}};
  // An unset time and empty slots are still written, as empty attributes.
  const std::string text = R"x(<resources>
  <totalScore score="900" />
  <currentScore score="40" />
  <timerValue time="" />
  <currentMode modeId="2" />
  <suggestedObject1 objectName="Dot(Clone)" />
  <suggestedObject2 objectName="" />
  <suggestedObject3 objectName="" />
  <block row="3" col="7">
    <color r="0.77" g="1" b="0.3333333" />
  </block>
  <bomb row="3" col="7" number="6" />
</resources>
)x";
  EXPECT_EQ(game.Text(), text);
  const GameDocument read = GameDocument::Parse(text).value();
  // Reading and writing again must give the same text, so no stored field gets lost on the way.
  EXPECT_EQ(read.Text(), text);
  // The text has rounded a third to seven digits, so colours are compared with Matches and not bit
  // by bit.
  EXPECT_TRUE(read.blocks[0].color.Matches(game.blocks[0].color));
}

TEST(BlocksDocument, OnlyAWellFormedGameWithAScoreAndABoardIsResumable) {
  fixtures::LogCapture log;
  const auto resumable = [](std::string score, std::string red, std::string end = "</resources>") {
    const auto game =
        GameDocument::Parse("<resources><currentScore score='" + score +
                            "'/><block row='0' col='0'><color r='" + red + "' g='0' b='0'/></block>" + end);
    return game && game->IsResumable();
  };
  EXPECT_TRUE(resumable("10", "0.5"));
  // Without its closing tag the document is cut short and must be refused.
  EXPECT_FALSE(resumable("10", "0.5", ""));
  // A score of 0 is well formed but leaves nothing to resume. Neither this nor the cut document
  // logs a warning.
  EXPECT_FALSE(resumable("0", "0.5"));
  EXPECT_TRUE(log.warnings.empty());
  // Not a number, negative, trailing text, and too large for a 32-bit integer.
  for (const char* score : {"ten", "-5", "10x", "99999999999"})
    EXPECT_FALSE(resumable(score, "0.5")) << score;
  EXPECT_FALSE(resumable("10", "nan"));
  // One warning for each of the four scores and one for the colour.
  EXPECT_EQ(log.warnings.size(), 5u);
}

}  // namespace
}  // namespace dozen::blocks
