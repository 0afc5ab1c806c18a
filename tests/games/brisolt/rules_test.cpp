// The rules, and the levels that ship.
#include <gmock/gmock.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>
#include <numeric>
#include <set>
#include <span>

#include "games/brisolt/rules/hints.h"
#include "tools/levels/brisolt/generator.h"
#include "tools/levels/common/source_assets.h"

namespace dozen::Brisolt {
namespace {

/// Two twins side by side, and a third that belongs nowhere.
const GameLevel kTwins = ParseLevel(
    R"({"positions": "0,0|0,1|2,0|2,1|1,0,1", "pieces": "0,0-0,1-0,0|2,0-2,1-2,0|4,0-4,1-4,0-r"})");

TEST(BrisoltRules, APieceKeepsItsShapeWhereverItIsPut) {
  // Distances are measured from the first tile, so a shift of the whole piece cancels out and only
  // a change of shape can fail. The targets run from column -3 to 3, through odd and even columns
  // on both sides of zero, so a move that treats the two parities or the negative columns
  // differently would show.
  const Cells tiles{{2, 2}, {1, 2}, {3, 1}, {0, 3}, {-1, 2}};
  for (int column = -3; column <= 3; ++column) {
    const Cells moved = GetMatchPositions(tiles, {column, 5});
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const glm::vec2 before = GetLocalPosition(tiles[i]) - GetLocalPosition(tiles[0]);
      EXPECT_LT(glm::distance(GetLocalPosition(moved[i]) - GetLocalPosition(moved[0]), before), 0.01f)
          << column;
    }
  }
}

TEST(BrisoltRules, AHintNeverPointsAtAPlaceThatATwinHasTaken) {
  // A hint names a piece and then the piece whose place it should go to. Nothing is on the board
  // here, so piece 1, the first in the given order, is sent to its own place.
  EXPECT_EQ(ChooseHint(kTwins, {{}, {}, {}}, {1, 2}), (Hint{1, 1}));
  // Piece 0 lies where its twin belongs, which is just as good because the two have the same
  // shape. The place left over is that of piece 0, so piece 1 is sent there instead of to its own.
  EXPECT_EQ(ChooseHint(kTwins, {Cell{2, 0}, {}, {}}, {0, 1, 2}), (Hint{1, 0}));
  // With the twins swapped both places are filled. The third piece is redundant and has no place,
  // so there is nothing left to hint at.
  EXPECT_EQ(ChooseHint(kTwins, {Cell{2, 0}, Cell{0, 0}, {}}, {0, 1, 2}), std::nullopt);
  // Piece 0 is earlier in the order and still off the board, yet piece 1 is chosen because it lies
  // at 5,5, where no piece belongs.
  EXPECT_EQ(ChooseHint(kTwins, {{}, Cell{5, 5}, {}}, {0, 1, 2}), (Hint{1, 1}))
      << "a misplaced piece comes first";
}

TEST(BrisoltRules, APlacementIsReadBackOnlyWhenItFits) {
  const LevelPrefs placed{{}, Cell{2, 0}, {}};
  // Only pieces on the board are written, each with its id, so the two empty entries leave no
  // trace in the text.
  EXPECT_EQ(WritePlacement(placed), R"({"piecesPrefs":[{"id":1,"boardPosition":"2,0"}]})");
  // Id 9 does not exist among the three pieces. Such an entry is dropped and the rest is still
  // read, while the faults below discard the whole placement.
  EXPECT_EQ(ParsePlacement(
                kTwins, R"({"piecesPrefs":[{"id":9,"boardPosition":"0,0"},{"id":1,"boardPosition":"2,0"}]})"),
            placed);
  // In turn: broken JSON, a list in place of the object, a cell that cannot be parsed, a cell
  // where the piece does not fit, and twins that overlap on the same cells.
  for (const char* bad :
       {"{", "[]", R"({"piecesPrefs":[{"id":0,"boardPosition":"x"}]})",
        R"({"piecesPrefs":[{"id":0,"boardPosition":"1,0"}]})",
        R"({"piecesPrefs":[{"id":0,"boardPosition":"0,0"},{"id":1,"boardPosition":"0,0"}]})"}) {
    EXPECT_EQ(ParsePlacement(kTwins, bad), std::nullopt) << bad;
  }
}

TEST(BrisoltRules, APlacementNamesItsLevelsContentAndOneMadeOnOtherContentIsStale) {
  const LevelPrefs placed{{}, Cell{2, 0}, {}};
  // The texts differ by one trailing space, so even a change that leaves the level's meaning alone
  // gives another fingerprint.
  const std::string mine = LevelFingerprint("level"), other = LevelFingerprint("level ");
  ASSERT_NE(mine, other);
  EXPECT_EQ(mine, LevelFingerprint("level")) << "the same on every run";

  const std::string written = WritePlacement(placed, mine);
  EXPECT_EQ(ReadPlacement(kTwins, written, mine).placed, placed);
  // The reader that takes no fingerprint accepts a text that carries one, so both forms of the
  // saved text stay readable.
  EXPECT_EQ(ParsePlacement(kTwins, written), placed);
  // Stale separates a placement that could be read but does not suit this level from text that is
  // damaged. A piece that does not fit counts as stale even with no fingerprint to compare, while
  // an unreadable cell, broken JSON or a fingerprint that is not a string counts as damage.
  // Neither kind yields a placement.
  const struct {
    std::string json;
    bool stale;
  } unusable[] = {
      {written, true},  // read by other content
      {R"({"piecesPrefs":[{"id":0,"boardPosition":"1,0"}]})", true},
      {R"({"piecesPrefs":[{"id":0,"boardPosition":"x"}]})", false},
      {"{", false},
      {R"({"piecesPrefs":[],"level":7})", false},
  };
  for (const auto& [json, stale] : unusable) {
    const SavedPlacement saved = ReadPlacement(kTwins, json, other);
    EXPECT_EQ(saved.placed, std::nullopt) << json;
    EXPECT_EQ(saved.stale, stale) << json;
  }
  EXPECT_EQ(ReadPlacement(kTwins, "", other).placed, LevelPrefs(3));
}

TEST(BrisoltRules, BoughtHintsAreReadBackOnlyWhenTheyNamePiecesOfTheLevel) {
  // The second hint is for the redundant piece, which ChooseHint would not give. It is read back
  // all the same, since the reader is held to the form and range of the numbers, not to the sense
  // of the hint.
  const std::vector<Hint> hints{{1, 1}, {2, 0}};
  EXPECT_EQ(ParseHints(kTwins, WriteHints(hints)), hints);
  EXPECT_EQ(ParseHints(kTwins, ""), std::vector<Hint>());
  // The level has pieces 0 to 2, so 3 and -1 are both just out of range. One bad entry rejects the
  // whole list.
  for (const char* bad : {"[", "{}", "[[0]]", "[[0,3]]", "[[-1,0]]", R"([["0",0]])"})
    EXPECT_EQ(ParseHints(kTwins, bad), std::nullopt) << bad;
}

TEST(BrisoltLevels, AreSoundDistinctAndGrow) {
  std::set<std::string> texts;
  // The count carries on from one world to the next without a reset, so the number of needed
  // pieces may not drop at the start of a world either. The first level needs at least 3.
  int piecesBefore = 3, stones = 0, redundant = 0;
  for (int index = 0; index < Const::kWorldCount * Const::MAX_LEVEL; ++index) {
    const std::string path = LevelPath(index / Const::MAX_LEVEL + 1, index % Const::MAX_LEVEL + 1);
    SCOPED_TRACE(path);
    const GameLevel level = ParseLevel(levels::ReadSourceAsset("brisolt/" + path + ".json"));

    // The needed pieces' cells on the board are gathered in one list and the cells of all pieces
    // as they lie in the tray in the other, so each can be judged as a whole after the loop.
    Cells solution, tray;
    int needed = 0;
    for (int id = 0; id < std::ssize(level.pieces); ++id) {
      const PieceInfo& piece = level.pieces[id];
      EXPECT_TRUE(IsConnected(piece.defaultPositions));
      for (const Cell cell : piece.At(piece.bottomPosition)) {
        EXPECT_FALSE(Contains(tray, cell));
        tray.push_back(cell);
      }
      if (piece.isRedundant) {
        // A redundant piece must be a true decoy: if some solution could use it, the level would
        // have a second answer.
        EXPECT_FALSE(HasSolutionWith(level, id));
        ++redundant;
      } else {
        solution.insert(solution.end(), piece.defaultPositions.begin(), piece.defaultPositions.end());
        ++needed;
      }
    }
    // A permutation compares the cells with their multiplicity, so this rules out gaps, overlaps
    // and cells outside the slots in one check.
    EXPECT_TRUE(std::ranges::is_permutation(solution, level.slots));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(ExtentOf(tray).Size(), kTrayRoom)));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(ExtentOf(level.BoardCells()).Size(), kBoardRoom)));
    // The level is written out again before it is compared, so two files that differ only in their
    // layout still count as duplicates.
    EXPECT_TRUE(texts.insert(WriteLevel(level)).second);
    // The exchange hands over the previous count and stores the new one in the same step. Counts
    // of 3, 4, 4 pass, while 5 followed by 4 fails.
    EXPECT_GE(needed, std::exchange(piecesBefore, needed));
    stones += static_cast<int>(level.stones.size());
  }
  EXPECT_GE(piecesBefore, 9);
  // Without these two totals the test would still pass if no level had stones or redundant pieces,
  // and the check on decoys would never have run.
  EXPECT_GT(stones, 0);
  EXPECT_GT(redundant, 0);
}

/// Ranks from 1, ties sharing the mean of theirs.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  // The indices are sorted by the values they point at, so each rank can be written back to the
  // position its value came from.
  std::ranges::sort(order, {}, [&](int i) { return values[i]; });
  std::vector<double> ranks(values.size());
  for (std::size_t first = 0, last; first < order.size(); first = last) {
    for (last = first; last < order.size() && values[order[last]] == values[order[first]];) ++last;
    // Positions first to last - 1 hold ranks first + 1 to last, whose mean is (first + last + 1) /
    // 2. For 10, 20, 20, 30 the tie has first = 1 and last = 3, so both get 2.5 and the ranks are
    // 1, 2.5, 2.5, 4.
    for (std::size_t i = first; i < last; ++i) ranks[order[i]] = (first + last + 1) / 2.0;
  }
  return ranks;
}

/// Spearman's: the correlation of the ranks.
double RankCorrelation(const std::vector<double>& a, const std::vector<double>& b) {
  const std::vector<double> x = Ranks(a), y = Ranks(b);
  // Sharing ranks among ties leaves their sum unchanged, so the mean is (n + 1) / 2 with or
  // without ties.
  const double n = static_cast<double>(x.size()), mean = (n + 1) / 2;
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    xy += (x[i] - mean) * (y[i] - mean);
    xx += (x[i] - mean) * (x[i] - mean);
    yy += (y[i] - mean) * (y[i] - mean);
  }
  // The result is 1 when both lists rise together. If all values of one list are equal this is 0 /
  // 0, and the resulting NaN fails the comparisons with 0.8 below.
  return xy / std::sqrt(xx * yy);
}

// A level is hard for a player when it is hard to search in whatever order its slots are taken, not only in
// the order that chose it: so the effort is counted by two searches that follow no fixed order of the board.
TEST(BrisoltLevels, HaveOneSolutionAndGetHarderAndLargerThroughEachWorld) {
  constexpr int kLongestRun = 6, kRandomOrders = 16;
  for (int world = 1; world <= Const::kWorldCount; ++world) {
    std::vector<double> numbers, mostConstrained, randomOrders;
    std::vector<std::pair<int, int>> sizes;  // Pieces and slots.
    for (int number = 1; number <= Const::MAX_LEVEL; ++number) {
      SCOPED_TRACE(LevelPath(world, number));
      const GameLevel level =
          ParseLevel(levels::ReadSourceAsset("brisolt/" + LevelPath(world, number) + ".json"));
      const Search search = SearchAll(level, SlotOrder::MostConstrained);
      EXPECT_EQ(search.solutions, 1);
      numbers.push_back(number);
      mostConstrained.push_back(static_cast<double>(search.tries));
      // The second number differs for every level, since number runs from 1 to MAX_LEVEL within a
      // world. A level's random orders therefore do not depend on how many draws the levels before
      // it used.
      levels::Rng rng(2029, world * Const::MAX_LEVEL + number);
      randomOrders.push_back(MedianTriesInRandomOrders(level, kRandomOrders, rng));
      sizes.emplace_back(std::ranges::count(level.pieces, false, &PieceInfo::isRedundant),
                         level.slots.size());
    }
    EXPECT_GE(RankCorrelation(numbers, mostConstrained), 0.8) << "world " << world;
    EXPECT_GE(RankCorrelation(numbers, randomOrders), 0.8) << "world " << world;
    // Each window holds seven levels, so at most six in a row may have the same size. The last
    // window ends exactly at the world's last level.
    for (int first = 0; first + kLongestRun < Const::MAX_LEVEL; ++first) {
      const auto run = std::span(sizes).subspan(first, kLongestRun + 1);
      // A different piece count is enough here because the test above shows that the count never
      // falls. Slots may fall, so they must exceed those of the window's first level.
      const bool grows = std::ranges::any_of(
          run, [&](const auto& size) { return size.first != run[0].first || size.second > run[0].second; });
      EXPECT_TRUE(grows) << "world " << world << " from level " << first + 1;
    }
  }
}

}  // namespace
}  // namespace dozen::Brisolt
