#include "tools/levels/ballpath/generator.h"

#include <algorithm>
#include <cmath>

#include "games/ballpath/rules/const.h"
#include "games/ballpath/rules/track.h"
#include "tools/levels/ballpath/routes.h"
#include "tools/levels/ballpath/solver.h"
#include "tools/levels/common/curve.h"
#include "tools/levels/common/parallel.h"

namespace dozen::Wendary {
namespace {

using levels::CurvePoint;
using levels::Rng;

// What is wanted at each level, counted from 1 through all the worlds of a mode.
constexpr CurvePoint kMoves[] = {{1, 1},    {2, 2},    {10, 4},   {60, 8},
                                 {120, 11}, {180, 15}, {232, 19}, {240, 22}};
constexpr CurvePoint kTrackCells[] = {{1, 5}, {10, 6}, {60, 8}, {120, 9}, {240, 11}};
constexpr CurvePoint kEmptyCells[] = {{1, 11}, {4, 8}, {12, 5}, {60, 4}, {240, 3}};

/// The levels before this one teach: no spare pieces, and nothing fixed but the two ends.
constexpr int kFirstFullLevel = 5;
/// The two ends, and a piece for each star.
constexpr int kMinTrackCells = 2 + Const::kMaxStars;
constexpr int kMaxFixedPieces = 2;
constexpr double kFixedBlockChance = 0.25;
constexpr double kSparePieceChance = 0.6;

/// A board that takes more searching than this is mostly the shuffling of blanks, which is no fun.
constexpr std::size_t kMaxPositions = 20'000;
constexpr int kSlidesPerShuffle = 5;
constexpr int kMaxShuffles = 30;

struct Recipe {
  LevelMode mode;
  int moves, trackCells, emptyCells;
  bool teaches;
};

Recipe RecipeFor(LevelId id, Rng& rng) {
  const int index = id.world * Const::NUMLEVEL + id.level;
  const auto wanted = [&](std::span<const CurvePoint> curve) -> int {
    return std::lround(levels::Curve(curve)[index]);
  };
  Recipe recipe{id.mode, wanted(kMoves), wanted(kTrackCells), wanted(kEmptyCells),
                index + 1 < kFirstFullLevel};
  if (!recipe.teaches) {
    recipe.trackCells = std::max(kMinTrackCells, recipe.trackCells + rng.Range(-1, 1));
    recipe.emptyCells += rng.Range(-1, 1);
  }
  return recipe;
}

TileP Piece(TileType type, int shape) { return {type, {kShapes[shape][0], kShapes[shape][1]}}; }

/// Lays a winding track on the empty board and keeps it as the hint. False when it runs into a dead end.
bool LayTrack(Level& level, int cells, Rng& rng) {
  std::vector<Cell>& track = level.hintPath = {level.CellAt(rng.Below(level.maps.size()))};
  std::optional<Path> entry;
  while (std::ssize(track) < cells) {
    const Path exit = rng.Pick(kSides);
    const Cell next = track.back() + GetPathVector(exit);
    if (exit == entry) continue;
    if (!IsOnBoard(next, level.size) || level.TileAt(next)) return false;
    level.maps[level.IndexOf(track.back())] =
        entry ? Piece(TileType::Normal, ShapeOf(*entry, exit)) : TileP{TileType::Start, {exit}};
    track.push_back(next);
    entry = Opposite(exit);
  }
  level.maps[level.IndexOf(track.back())] = {TileType::Goal, {*entry}};
  return true;
}

/// A solved board.
Level Design(const Recipe& recipe, Rng& rng) {
  Level level{.mode = recipe.mode};
  do {
    level.maps.assign(level.size * level.size, {});
  } while (!LayTrack(level, recipe.trackCells, rng));

  std::vector<TileP*> pieces, free;
  for (TileP& tile : level.maps) {
    if (tile.type == TileType::Normal) pieces.push_back(&tile);
    if (tile.type == TileType::None) free.push_back(&tile);
  }
  if (recipe.mode == LevelMode::Star) {
    rng.Shuffle(pieces);
    for (int star = 0; star < Const::kMaxStars; ++star) pieces.at(star)->hasStar = true;
  }
  rng.Shuffle(pieces);
  const int fixed = recipe.teaches ? 0 : rng.Range(0, kMaxFixedPieces);
  for (int index = 0; index < fixed; ++index) pieces[index]->type = TileType::Fixed;

  rng.Shuffle(free);
  for (int index = recipe.emptyCells; index < std::ssize(free); ++index) {
    TileP& tile = *free[index] = {TileType::Normal};
    if (recipe.teaches) continue;
    if (index == recipe.emptyCells && rng.Chance(kFixedBlockChance)) {
      tile.type = TileType::Fixed;
    } else if (rng.Chance(kSparePieceChance)) {
      tile = Piece(TileType::Normal, rng.Below(kShapeCount));
    }
  }
  return level;
}

/// Whether the stars are a choice: some track leaves one out.
bool OffersShortCut(const Level& level) {
  return std::ranges::any_of(ListRoutes(level),
                             [](const Route& route) { return route.stars < Const::kMaxStars; });
}

/// Slides tiles at random until the board is `moves` from solved. None when it will not get so far.
std::optional<Level> Shuffle(Level level, int moves, Rng& rng) {
  if (LegalMoves(level).empty()) return {};
  for (int shuffle = 0; shuffle < kMaxShuffles; ++shuffle) {
    for (int slide = 0; slide < kSlidesPerShuffle; ++slide) Apply(level, rng.Pick(LegalMoves(level)));
    if (FindTrack(level)) continue;
    const std::optional<std::vector<Move>> solution = Solve(level, kMaxPositions);
    if (!solution) return {};
    const int excess = std::ssize(*solution) - moves;
    if (excess < 0) continue;

    // The rest of a shortest solution is a shortest solution.
    for (int index = 0; index < excess; ++index) Apply(level, (*solution)[index]);
    return level;
  }
  return {};
}

/// Fills in the target and the hint.
Level WithSolution(Level level) {
  const std::vector<Move> solution = Solve(level).value();
  Level solved = level;
  for (const Move& move : solution) Apply(solved, move);
  level.targetMove = std::ssize(solution);
  level.hintPath = FindTrack(solved).value();
  return level;
}

void GenerateWorld(const levels::Options& options, LevelMode mode, int world, Rng& rng) {
  std::vector<std::vector<Cell>> tracks;
  for (LevelId id{mode, world}; id.level < Const::NUMLEVEL;) {
    const Level level = MakePuzzle(id, rng);
    if (std::ranges::count(tracks, level.hintPath) > 0) continue;
    tracks.push_back(level.hintPath);
    levels::WriteAsset(options, "ballpath/" + LevelPath(id) + ".json", WriteLevel(level));
    ++id.level;
  }
}

}  // namespace

Level MakePuzzle(LevelId id, Rng& rng) {
  while (true) {
    const Recipe recipe = RecipeFor(id, rng);
    const Level solved = Design(recipe, rng);
    if (recipe.mode == LevelMode::Star && !recipe.teaches && !OffersShortCut(solved)) continue;
    const std::optional<Level> shuffled = Shuffle(solved, recipe.moves, rng);
    if (!shuffled) continue;

    // Spare pieces may allow a much shorter track than the one that was laid.
    Level level = WithSolution(*shuffled);
    if (std::ssize(level.hintPath) < recipe.trackCells) continue;
    // A track that leaves out some stars is a choice; one that leaves out all of them, within the target,
    // would let the level be passed with none.
    if (recipe.mode == LevelMode::Star && FewestToStarlessTrack(level, level.targetMove)) continue;
    return level;
  }
}

void GenerateLevels(const levels::Options& options) {
  levels::ParallelFor(options, "ballpath", std::size(kModes) * Const::NUMWORLD, [&](int index, Rng& rng) {
    GenerateWorld(options, kModes[index / Const::NUMWORLD], index % Const::NUMWORLD, rng);
  });
}

}  // namespace dozen::Wendary
