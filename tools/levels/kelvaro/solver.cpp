/*
 * Explores the positions of a board breadth first, with one tap as one step, so that the first way
 * found to a position is also a shortest one. `Solve` stops at the first solved position, while
 * `FarthestEndings` visits everything in reach and then picks out where stars could lie. Both
 * count positions as the search visits them and give up beyond the caller's limit.
 */
#include "tools/levels/kelvaro/solver.h"

#include <algorithm>
#include <set>

#include "games/kelvaro/rules/push.h"
#include "tools/levels/common/search.h"

namespace dozen::Kelvaro {
namespace {

struct HashOfPieces {
  std::size_t operator()(const Pieces& pieces) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = 0;
    for (const Piece& piece : pieces) {
      // The direction fills the lowest two bits and the colour starts above it: cell 7, colour 2,
      // direction 3 give 1792 + 8 + 3 = 1803.
      hash = hash * kPrime + (piece.cell << 8 | piece.color << 2 | static_cast<int>(piece.direction));
    }
    return hash;
  }
};

using Visits = std::vector<levels::Visit<Pieces, int>>;

Visits Explore(const Board& board, auto stop) {
  const auto expand = [&board](const Pieces& pieces, auto reach) {
    for (int square = 0; square < std::ssize(pieces); ++square) {
      // A tap on any square of a colour counts as the same move here, so only the first one is
      // tried. With colours a, a, b, squares 0 and 2 are tapped.
      const bool isFirstOfColor =
          std::ranges::find(pieces, pieces[square].color, &Piece::color) == pieces.begin() + square;
      if (!isFirstOfColor) continue;
      const TapOutcome outcome = Tap(board, pieces, square);
      // A tap without beats changes nothing and has no last beat to read.
      if (!outcome.beats.empty()) reach(square, outcome.beats.back().slid);
    }
  };
  return levels::BreadthFirst<Pieces, int, HashOfPieces>({board.start}, expand, stop);
}

/// Stars do not care which square covers them, nor where it points.
std::vector<std::pair<int, int>> ColorsOnCells(const Pieces& pieces) {
  std::vector<std::pair<int, int>> colors;
  for (const Piece& piece : pieces) colors.emplace_back(piece.cell, piece.color);
  std::ranges::sort(colors);
  return colors;
}

}  // namespace

std::optional<Taps> Solve(const Board& board, int maxPositions) {
  int count = 0;
  const Visits visits = Explore(board, [&](const Pieces& pieces) {
    // Throwing keeps "cannot tell" apart from the empty result, which means that every reachable
    // position was tried.
    if (++count > maxPositions) throw std::length_error("too many positions to search");
    return board.IsSolved(pieces);
  });
  // The last visit is the solved position if the search was stopped, and just the last one reached
  // if it ran out.
  if (!board.IsSolved(visits.back().state)) return std::nullopt;
  return levels::MovesTo(visits, static_cast<int>(visits.size()) - 1);
}

std::vector<Ending> FarthestEndings(const LevelData& level, int maxTaps, int maxPositions) {
  int count = 0;
  const Visits visits = Explore(Board(level), [&](const Pieces&) { return ++count > maxPositions; });
  // Positions deeper than `maxTaps` count towards the limit too.
  if (count > maxPositions) return {};

  const auto isOnEmptyCell = [&level](const Piece& piece) {
    return level.levelSqs[piece.cell] == SquareBlocks{};
  };
  std::set<std::vector<std::pair<int, int>>> seen;
  std::vector<int> farthest;
  for (int index = 0; index < std::ssize(visits) && visits[index].depth <= maxTaps; ++index) {
    const Pieces& pieces = visits[index].state;
    // Visits come nearest first, so the first to show an arrangement of colours has its fewest
    // taps, and later ones are dropped.
    if (!std::ranges::all_of(pieces, isOnEmptyCell) || !seen.insert(ColorsOnCells(pieces)).second) continue;
    // A deeper ending displaces all shallower ones: depths 3, 3, 5 leave only the last.
    if (!farthest.empty() && visits[farthest[0]].depth < visits[index].depth) farthest.clear();
    farthest.push_back(index);
  }

  std::vector<Ending> endings;
  endings.reserve(farthest.size());
  for (const int index : farthest) endings.push_back({visits[index].state, levels::MovesTo(visits, index)});
  return endings;
}

}  // namespace dozen::Kelvaro
