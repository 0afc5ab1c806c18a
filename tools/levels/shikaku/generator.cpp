#include "tools/levels/shikaku/generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <set>

#include "tools/levels/common/parallel.h"
#include "tools/levels/shikaku/solver.h"

namespace dozen::shikaku {
namespace {

using levels::Rng;

/// A run of levels of one size, which rise in effort.
struct Stage {
  int levels;
  int width, height;
  int largestRegion;
  int shapeClues = 0;
  Shape hardestShape = Shape::Bar;
};

/// In playing order; every `totalLevel` levels make a difficulty.
constexpr Stage kStages[] = {
    // Easy: numbers alone.
    {3, 4, 4, 4},
    {9, 4, 4, 6},
    {14, 4, 5, 6},
    {24, 5, 5, 6},
    // Medium, whose first levels teach the shapes.
    {4, 4, 4, 6, 2, Shape::Block},
    {18, 5, 5, 6, 3, Shape::Tee},
    {28, 5, 6, 7, 3, Shape::Tee},
    // Advanced.
    {28, 6, 6, 7, 3, Shape::Cup},
    {22, 6, 7, 8, 4, Shape::Cross},
    // Hard.
    {28, 7, 7, 8, 4, Shape::Step},
    {22, 7, 8, 9, 5, Shape::Step},
    // Expert.
    {50, 8, 8, 9, 5, Shape::Step},
};

/// More are made than are needed, so that those chosen rise evenly and none comes twice.
constexpr int kCandidatesPerLevel = 4;
constexpr int kSmallestShape = 3;
constexpr int kClueMoves = 40;
constexpr int kColourShuffles = 200;
/// The regions whose colours are pale, and easily taken for each other.
constexpr int kPaleRegions[] = {8, 10, 11, 12};

/// A region of the solution, before it has its clue. With no shape, that will be a number.
struct Piece {
  Mask cells;
  std::optional<Shape> shape;
};

struct Candidate {
  Level level;
  double effort = 0;
};

class Maker {
 public:
  Maker(const Stage& stage, const Placements& placements, Rng& rng)
      : stage_(stage), placements_(placements), rng_(rng) {}

  Candidate Make() {
    while (true) {
      std::vector<Piece> pieces = CutBoard();
      if (pieces.empty()) continue;
      KeepPaleColoursApart(pieces);
      if (std::optional<Candidate> candidate = GiveClues(pieces)) return *candidate;
    }
  }

 private:
  /// Empty when the pieces do not come out even.
  std::vector<Piece> CutBoard() {
    std::vector<Piece> pieces;
    Mask free = BoardMask(stage_.width, stage_.height);
    while (free) {
      const Piece piece = std::ssize(pieces) < stage_.shapeClues ? ShapedPiece(free) : GrownPiece(free);
      if (std::popcount(piece.cells) < 2 || std::ssize(pieces) == kMostRegions) return {};
      pieces.push_back(piece);
      free &= ~piece.cells;
    }
    return pieces;
  }

  /// Has no cells when the shape that was drawn fits nowhere.
  Piece ShapedPiece(Mask free) {
    const auto shape = static_cast<Shape>(rng_.Range(0, static_cast<int>(stage_.hardestShape)));
    const Icon icon = rng_.Pick(placements_.IconsOf(shape));
    std::vector<Mask> fitting;
    for (const Cell cell : CellsOf(free)) {
      for (const Mask mask : placements_.Of(icon, cell)) {
        if (mask & ~free) continue;
        const int size = std::popcount(mask);
        if (size >= kSmallestShape && size <= stage_.largestRegion) fitting.push_back(mask);
      }
    }
    return {fitting.empty() ? 0 : rng_.Pick(fitting), shape};
  }

  /// Starts in the tightest nook, which would otherwise be left over.
  Piece GrownPiece(Mask free) {
    const Cell nook = std::ranges::min(
        CellsOf(free), {}, [free](Cell cell) { return std::popcount(Around(MaskOf(cell)) & free); });
    Mask cells = MaskOf(nook);
    const int size = rng_.Range(stage_.largestRegion / 2, stage_.largestRegion);
    while (std::popcount(cells) < size && (Around(cells) & free)) {
      cells |= MaskOf(rng_.Pick(CellsOf(Around(cells) & free)));
    }
    return {cells};
  }

  void KeepPaleColoursApart(std::vector<Piece>& pieces) {
    for (int shuffle = 0; shuffle < kColourShuffles; ++shuffle) {
      rng_.Shuffle(pieces);
      Mask pale = 0, besidePale = 0;
      for (const int k : kPaleRegions) {
        if (k > std::ssize(pieces)) break;
        pale |= pieces[k - 1].cells;
        besidePale |= Around(pieces[k - 1].cells);
      }
      if (!(pale & besidePale)) return;
    }
  }

  /// A clue that `piece` satisfies, on one of `cells`.
  Region ClueFor(const Piece& piece, Mask cells) {
    Region region{rng_.Pick(CellsOf(cells)), std::popcount(piece.cells), CellsOf(piece.cells)};
    if (!piece.shape) return region;
    std::vector<Icon> icons = placements_.IconsOf(*piece.shape);
    std::erase_if(icons, [&](const Icon& icon) {
      return !std::ranges::binary_search(placements_.Of(icon, region.clueCell), piece.cells);
    });
    // No icon can mark the far end of a cup's longer arm, for one; the number then stands in.
    if (!icons.empty()) region.clue = rng_.Pick(icons);
    return region;
  }

  /// While there is a second solution, moves a clue onto a cell that this solution gives to another region.
  std::optional<Candidate> GiveClues(const std::vector<Piece>& pieces) {
    Level level{stage_.width, stage_.height};
    std::vector<Mask> meant;
    for (const Piece& piece : pieces) {
      level.levelInfo.push_back(ClueFor(piece, piece.cells));
      meant.push_back(piece.cells);
    }
    for (int move = 0; move < kClueMoves; ++move) {
      Analysis analysis = Analyse(level, placements_);
      if (analysis.IsUnique()) return Candidate{level, analysis.effort};
      std::erase(analysis.solutions, meant);
      if (analysis.solutions.empty()) break;

      const std::vector<Mask>& other = analysis.solutions.front();
      std::vector<std::size_t> robbed;
      for (std::size_t k = 0; k < meant.size(); ++k) {
        if (meant[k] & ~other[k]) robbed.push_back(k);
      }
      const std::size_t k = rng_.Pick(robbed);
      level.levelInfo[k] = ClueFor(pieces[k], meant[k] & ~other[k]);
    }
    return std::nullopt;
  }

  const Stage& stage_;
  const Placements& placements_;
  Rng& rng_;
};

/// Numbers the regions in the order in which their first cells come.
Pattern Renumbered(Pattern regions) {
  std::map<int, int> numbers;
  for (auto& row : regions) {
    for (int& k : row) k = numbers.emplace(k, numbers.size()).first->second;
  }
  return regions;
}

}  // namespace

Pattern CutOf(const Level& level) {
  Pattern regions(level.gridSizeY, std::vector<int>(level.gridSizeX));
  for (int k = 1; k <= level.RegionCount(); ++k) {
    for (const Cell cell : level.RegionAt(k).solution) regions[cell.y][cell.x] = k;
  }
  std::set<Pattern> views;
  for (int turn = 0; turn < 4; ++turn) {
    regions = rotateList(regions, true);
    views.insert({Renumbered(regions), Renumbered({regions.rbegin(), regions.rend()})});
  }
  return *views.begin();
}

void GenerateLevels(const levels::Options& options) {
  const Placements placements;
  std::set<Pattern> cuts;
  std::vector<Level> chosen;
  for (const Stage& stage : kStages) {
    std::vector<Candidate> pool = levels::ParallelMap(
        options, fmt::format("shikaku, from level {}", chosen.size() + 1), stage.levels * kCandidatesPerLevel,
        [&](int, Rng& rng) { return Maker(stage, placements, rng).Make(); });
    std::erase_if(pool, [&](const Candidate& made) { return !cuts.insert(CutOf(made.level)).second; });
    if (std::ssize(pool) < stage.levels) throw std::runtime_error("this seed gives too few different levels");

    std::ranges::stable_sort(pool, {}, &Candidate::effort);
    for (int i = 0; i < stage.levels; ++i) chosen.push_back(pool[i * pool.size() / stage.levels].level);
  }

  for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
    std::string lines;
    for (int i = 0; i < totalLevel; ++i) lines += WriteLevel(chosen.at(difficulty * totalLevel + i)) + '\n';
    levels::WriteAsset(options, fmt::format("shikaku/shikaku/{}.txt", difficulty), lines);
  }
}

}  // namespace dozen::shikaku
