// The size of the game. Worlds and levels count from 0.
#pragma once

namespace dozen::Wendary::Const {

/// Worlds in each mode.
inline constexpr int NUMWORLD = 4;
/// Levels in each world.
inline constexpr int NUMLEVEL = 60;
/// On a board, and in a rating.
inline constexpr int kMaxStars = 3;

}  // namespace dozen::Wendary::Const
