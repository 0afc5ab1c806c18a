// Searches the positions of a ball-path board. What may slide, and what wins, is for the game's rules to say.
#pragma once

#include "games/ballpath/rules/level.h"

namespace dozen::Wendary {

/// One slide.
struct Move {
  Cell from{}, to{};
};

std::vector<Move> LegalMoves(const Level& level);
void Apply(Level& level, Move move);

/// A shortest solution. In star mode it ends on a track through every star, and no other track is complete on
/// the way, since that would end the level. None when there is none, or none among `maxPositions` positions.
std::optional<std::vector<Move>> Solve(const Level& level, std::size_t maxPositions = -1);

/// The fewest slides that complete a track with no star on it, which in star mode ends the level without one.
/// Searches every position within `limit` slides, and none beyond: none when there is no such track so near.
std::optional<int> FewestToStarlessTrack(const Level& level, int limit);

}  // namespace dozen::Wendary
