/*
 * Tests pushing, the solved state and the level format without any scene. Boards are written as
 * sketches, with cells parted by spaces and rows by slashes. The push tests tap the first square
 * and compare the drawing of the last beat with an expected one, or with "refused" if there were
 * no beats. Random boards then look for squares that share a cell, also on the way back. The rest
 * covers stars, parsing and the design check.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/kelvaro/rules/push.h"
#include "tools/levels/common/rng.h"
#include "tools/levels/kelvaro/sketch.h"

namespace dozen::Kelvaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The squares alone, drawn as in a sketch.
std::string Drawn(const Board& board, const Pieces& pieces) {
  std::string drawing;
  for (int cell = 0; cell < std::ssize(board.tiles); ++cell) {
    // With three columns, cell 3 gets a slash before it and cells 1, 2, 4 and 5 a space.
    if (cell > 0) drawing += cell % board.columns == 0 ? " / " : " ";
    const std::optional<int> square = SquareOn(pieces, cell);
    if (!square) {
      drawing += '.';
      continue;
    }
    // A piece holds an index into the palette, not a letter. The letter is found by sketching a
    // star of each colour and comparing it with the palette entry.
    for (const char letter : {'a', 'b', 'c', 'd'}) {
      if (SketchCell(std::string{letter, '*'}).color == board.palette[pieces[*square].color])
        drawing += letter;
    }
    // The string has to keep the order of the direction values, with right as zero.
    drawing += "><^v"[static_cast<int>(pieces[*square].direction)];
  }
  return drawing;
}

struct Case {
  const char* what;
  const char* before;
  const char* after;  ///< Of a tap on the first square.
};

void Check(std::initializer_list<Case> cases) {
  for (const Case& test : cases) {
    const Board board(Sketch(test.before));
    const TapOutcome outcome = Tap(board, board.start, 0);
    // A tap through teleports has several beats. The last `slid` is where the squares end up.
    EXPECT_EQ(outcome.beats.empty() ? "refused" : Drawn(board, outcome.beats.back().slid), test.after)
        << test.what;
  }
}

// Squares of the tapped colour move by their own arrows, and what they push goes the mover's way.
// In the last case b is pushed right onto the c changer and turns into c, but keeps its upward
// arrow.
TEST(Push, MovesAColourAndTheLinesAheadOfIt) {
  Check({
      {"a line of two other colours", "a> b^ c< .", ". a> b^ c<"},
      {"a gap ends the line", "a> . b^ .", ". a> b^ ."},
      {"a line against the edge", "a> b^", "refused"},
      {"a line against a blocked cell", "a> b^ # .", "refused"},
      {"each by its own arrow", "av . / . a^", ". a^ / av ."},
      {"one held, one free", "a> # / a> .", "a> . / . a>"},
      {"one behind another", "a> a> .", ". a> a>"},
      {"round in a ring", "a> av / a^ a<", "a^ a> / a< av"},
      {"a direction changer", "a> v", ". av"},
      {"changers act on what is pushed", "a> b^ c~", ". a> c^"},
  });
}

// In the crossing case both a squares want the cell of b. The tapped one gets it and pushes b
// down, while the other stays where it was.
TEST(Push, RefusesMoversThatGetInEachOthersWay) {
  Check({
      {"head on", "a> a<", "refused"},
      {"head on around another", "a> b^ a<", "refused"},
      {"into the same cell", "a> . / . a^", "refused"},
      {"behind one at the edge", "a> a>", "refused"},
      {"three in a row against the edge", "a> a> a>", "refused"},
      {"behind one that is refused", "a> a> . a<", "refused"},
      {"crossing lines", ". av . / a> b^ . / . . .", ". . . / a> av . / . b^ ."},
  });
}

// In the first case b is pushed right into the teleport on 2, comes out on 3 and goes on to 4,
// although its own arrow points up. In the last case the square slides three times, 0 to 1, 3 to 4
// and 6 to 7, with a jump after each of the first two.
TEST(Push, TakesSquaresThroughTeleports) {
  Check({
      {"out in the direction of entry", "a> b^ 1 / 1 . .", ". a> . / . b^ ."},
      {"pushing on", "a> 1 . / 1 b^ .", ". . . / . a> b^"},
      {"a closed exit", "a> 1 / . 1", "refused"},
      {"behind one at a closed exit", "a> a> 1 / . . 1", "refused"},
      {"no partner", "a> 1 . / 2 . .", "refused"},
      {"a line that cannot give way", "a> 1 / 1 b^", ". . / a> b^"},
      {"its own colour in the way", "a> 1 . / 1 av .", ". . . / a> av ."},
      {"both ends at once", "a> 1 . / . 1 a<", "a< . . / . . a>"},
      {"two pairs in a row", "a> 1 . / 1 2 . / 2 . .", ". . . / . . . / . a> ."},
  });
}

TEST(Push, NeverLeavesTwoSquaresOnACell) {
  constexpr const char* kWords[] = {".",  ".",  ".",  ".", ".", "a>", "a<", "a^", "av", "b>",
                                    "b<", "b^", "cv", "1", "2", "#",  "v",  ">",  "a~"};
  // A set drops repeats, so it is smaller than the list of pieces as soon as two share a cell.
  // Both halves of a beat are checked, after the slide and after the jump.
  const auto areApart = [](const std::vector<Beat>& beats) {
    for (const Beat& beat : beats) {
      for (const Pieces* pieces : {&beat.slid, &beat.relayed.stepSquares}) {
        std::set<int> cells;
        for (const Piece& piece : *pieces) cells.insert(piece.cell);
        if (cells.size() != pieces->size()) return false;
      }
    }
    return true;
  };

  levels::Rng rng(1);
  for (int round = 0; round < 4000; ++round) {
    LevelData level = EmptyLevel(4, 4);
    for (SquareBlocks& entry : level.levelSqs) entry = SketchCell(rng.Pick(kWords));
    const Board board(level);
    Pieces pieces = board.start;
    // A random board may hold no square at all, and then there is nothing to pick from.
    for (int tap = 0; tap < 5 && !pieces.empty(); ++tap) {
      const std::vector<Beat> beats = Tap(board, pieces, rng.Below(pieces.size())).beats;
      ASSERT_TRUE(areApart(beats)) << WriteLevel(level);
      for (const Beat& beat : beats) {
        ASSERT_TRUE(areApart(StepBack(board, beat.relayed))) << WriteLevel(level);
        // The next tap starts from where this one ended. A refused tap has no beats and leaves the
        // pieces alone.
        pieces = beat.relayed.stepSquares;
      }
    }
  }
}

TEST(Board, IsSolvedOnlyWithEveryStarUnderItsOwnColour) {
  const Board board(Sketch("a> b> a* b*"));
  // Pieces are given as cell and palette index, with a as 0 and b as 1.
  EXPECT_TRUE(board.IsSolved({{2, 0}, {3, 1}}));
  EXPECT_FALSE(board.IsSolved({{3, 0}, {2, 1}}));
  EXPECT_FALSE(board.IsSolved({{2, 0}, {1, 1}}));
  // A board without stars is not solved, though no star is left uncovered.
  EXPECT_FALSE(Board(Sketch("a> .")).IsSolved({{1, 0}}));
}

TEST(LevelFile, ReadsAbsentMembersAsZeroAndTruncatesTheSize) {
  const LevelData level = ParseLevel(R"({"cellsSize": {"x": 3.9, "y": 2}, "other": 1, "levelSqs": [{}]})");
  // The width 3.9 becomes 3, and the empty entry reads as the zero block, `DirectionChanger`. The
  // parser lets one entry for 3 x 2 cells pass, and `FaultOf` reports it.
  EXPECT_EQ(level, (LevelData{0, 3, 2, 0, {{FieldObjectTypes::DirectionChanger}}}));
  EXPECT_THAT(FaultOf(level), HasSubstr("1 entries for 6 cells"));

  const LevelData drawn = Sketch("a> # 1 / v b~ b*");
  EXPECT_EQ(ParseLevel(WriteLevel(drawn)), drawn);
  for (const char* text : {"", "[]", R"({"cellsSize": 3})", R"({"levelSqs": [{"block": "star"}]})"}) {
    EXPECT_THROW(ParseLevel(text), MalformedLevel) << text;
  }
}

TEST(LevelFile, TheDesignCheckFindsWhatLacksAPair) {
  EXPECT_THAT(CheckLevel(Sketch("a> a* 1 1")), ElementsAre());
  EXPECT_THAT(CheckLevel(Sketch("a> 1")),
              ElementsAre(HasSubstr("Quantity of pushed square"), "Teleport has no pair"));
  // Only a has both a square and a star, as b lacks a star and c a square. The three teleports
  // marked 1 make one pair, and the single 2 makes none.
  EXPECT_THAT(CheckLevel(Sketch("a> b> a* c* 1 1 1 2")),
              ElementsAre(HasSubstr("only 1 'squares&star' pairs"), HasSubstr("only 1 teleports pairs")));
}

}  // namespace
}  // namespace dozen::Kelvaro
