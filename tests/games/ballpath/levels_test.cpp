#include <gmock/gmock.h>

#include <set>

#include "games/ballpath/rules/const.h"
#include "games/ballpath/rules/track.h"
#include "tests/games/ballpath/drawn_level.h"
#include "tools/levels/ballpath/generator.h"
#include "tools/levels/ballpath/solver.h"
#include "tools/levels/common/search.h"
#include "tools/levels/common/source_assets.h"

namespace dozen::Wendary {
namespace {

#ifdef DOZEN_SANITIZE
constexpr int kSearchEvery = 29;  // Searching is slow there, so a sample does.
#else
constexpr int kSearchEvery = 1;
#endif
constexpr int kLevelsPerMode = Const::NUMWORLD * Const::NUMLEVEL;

/// `index` counts through all the worlds.
Level Load(LevelMode mode, int index) {
  const LevelId id{mode, index / Const::NUMLEVEL, index % Const::NUMLEVEL};
  return ParseLevel(levels::ReadSourceAsset("ballpath/" + LevelPath(id) + ".json"));
}

/// The length of a shortest solution, or with `starless` of the shortest way to a track without a star, by a
/// search that estimates nothing. A state lists, for each cell, the first cell that began with the same tile.
std::optional<int> FewestByBruteForce(const Level& first, bool starless = false, std::size_t maxStates = -1) {
  Level level = first;
  const auto at = [&](const std::string& state) -> const Level& {
    for (std::size_t i = 0; i < state.size(); ++i) level.maps[i] = first.maps[state[i]];
    return level;
  };
  const auto expand = [&](const std::string& state, auto reach) {
    if (FindTrack(at(state))) return;
    for (const Move& move : LegalMoves(level)) {
      std::string next = state;
      std::swap(next[level.IndexOf(move.from)], next[level.IndexOf(move.to)]);
      reach(move, next);
    }
  };
  const auto wins = [&](const std::string& state) {
    const auto track = FindTrack(at(state));
    const auto tileAt = [&](Cell cell) { return level.TileAt(cell); };
    if (starless) return track && CountStars(*track, tileAt) == 0;
    return track && (level.mode == LevelMode::Classic || CountStars(*track, tileAt) == 3);
  };
  std::string start;
  for (const TileP& tile : first.maps) start += std::ranges::find(first.maps, tile) - first.maps.begin();
  const auto moves = levels::ShortestPath<std::string, Move>(start, expand, wins, maxStates);
  if (!moves) return std::nullopt;
  return std::ssize(*moves);
}

TEST(Solver, AgreesWithBruteForce) {
  int starlessFound = 0;
  for (const LevelMode mode : kModes) {
    for (int index = 0; index < 32; index += kSearchEvery) {
      const Level level = Load(mode, index);
      EXPECT_EQ(level.targetMove, FewestByBruteForce(level)) << NameOf(mode) << index;
      if (mode == LevelMode::Classic) continue;
      // Where the brute force finds a track without a star among the nearest positions, the two agree on it.
      if (const std::optional<int> starless = FewestByBruteForce(level, true, 10'000)) {
        EXPECT_EQ(FewestToStarlessTrack(level, *starless), starless) << index;
        EXPECT_FALSE(FewestToStarlessTrack(level, *starless - 1)) << index;
        ++starlessFound;
      }
    }
  }
#ifndef DOZEN_SANITIZE
  EXPECT_GT(starlessFound, 0);
#endif
}

TEST(Solver, InStarModeNoLesserTrackMayCompleteOnTheWay) {
  // The starless straight has to pass the gap in the track to make room for the one with the star.
  Level level = Drawn("F . F F  Sr . Flr* Fld*  F lr F Gu  F lr* F F", 4);
  EXPECT_FALSE(Solve(level));
  level.mode = LevelMode::Classic;
  EXPECT_EQ(Solve(level).value().size(), 1u);
}

TEST(Solver, FindsTheNearestStarlessTrackUnlessATrackWithAStarEndsTheLevelFirst) {
  EXPECT_EQ(FewestToStarlessTrack(Drawn("Sr . Gl  o lr o  o lr* o"), 1), 1);
  EXPECT_FALSE(FewestToStarlessTrack(Drawn("Sr . Gl  o lr o  o lr* o"), 0));
  EXPECT_FALSE(FewestToStarlessTrack(Drawn("Sr . Gl  o lr* o  o lr o"), 10));
  // The blank steps down, and the starless straight goes round it in three slides.
  EXPECT_EQ(FewestToStarlessTrack(Drawn("Sr . Gl  o o .  lr* . lr"), 5), 4);
  EXPECT_FALSE(FewestToStarlessTrack(Drawn("Sr . Gl  o o .  lr* . lr"), 3));
}

TEST(Generator, MakesAPuzzleOfTheLengthThatItClaims) {
  levels::Rng rng(7);
  const Level level = ParseLevel(WriteLevel(MakePuzzle({LevelMode::Star, 0, 9}, rng)));
  EXPECT_EQ(level.targetMove, 4);
  EXPECT_EQ(FewestByBruteForce(level), 4);
}

TEST(Levels, StateTheFewestMovesAndTheTrackThatTheyMake) {
  for (const LevelMode mode : kModes) {
    for (int index = 0; index < kLevelsPerMode; index += kSearchEvery) {
      SCOPED_TRACE(testing::Message() << NameOf(mode) << index);
      Level level = Load(mode, index);
      const std::vector<Move> moves = Solve(level).value();
      EXPECT_EQ(std::ssize(moves), level.targetMove);
      for (const Move& move : moves) Apply(level, move);
      EXPECT_EQ(FindTrack(level), level.hintPath);
    }
  }
}

TEST(Levels, InStarModeEndWithoutAStarOnlyBeyondTheTarget) {
  for (int index = 0; index < kLevelsPerMode; index += kSearchEvery) {
    const Level level = Load(LevelMode::Star, index);
    const std::optional<int> starless = FewestToStarlessTrack(level, level.targetMove);
    EXPECT_FALSE(starless) << index << ": " << *starless << " of " << level.targetMove;
  }
}

TEST(Levels, AreDistinctUnsolvedAndRiseFromOneMove) {
  std::set<std::string> boards;
  for (const LevelMode mode : kModes) {
    int previous = 1;
    EXPECT_EQ(Load(mode, 0).targetMove, previous);
    for (int index = 0; index < kLevelsPerMode; ++index) {
      SCOPED_TRACE(testing::Message() << NameOf(mode) << index);
      const Level level = Load(mode, index);
      EXPECT_EQ(level.mode, mode);
      EXPECT_EQ(std::ranges::count(level.maps, true, &TileP::hasStar), mode == LevelMode::Star ? 3 : 0);
      EXPECT_FALSE(FindTrack(level));
      EXPECT_TRUE(boards.insert(WriteLevel({.maps = level.maps})).second);
      EXPECT_GE(level.targetMove, std::exchange(previous, level.targetMove));
    }
    EXPECT_GE(previous, 20);
  }
}

}  // namespace

}  // namespace dozen::Wendary
