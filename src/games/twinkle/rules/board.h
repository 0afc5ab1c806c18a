// The board of stars: groups, gravity, and whether a move is left.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::twinkle {

inline constexpr int xMax = 10, yMax = 10;
inline constexpr int kTotalBlocks = xMax * yMax;

/// Colours count from 1: blue, green, purple, red, yellow.
inline constexpr int kEmpty = 0, kColorCount = 5;

/// Each slot's colour, row by row from the top left.
using Board = std::array<int, kTotalBlocks>;

constexpr int IndexOf(int x, int y) { return x + xMax * y; }

struct StarMove {
  int from, to;
};

/// The stars of one colour that are joined side by side with the one at `index`. A lone star is no group.
std::vector<int> GroupAt(const Board& board, int index);
bool HasGroup(const Board& board);
int CountStars(const Board& board);

// Each lists its moves in an order in which they can be made one by one.

/// Every star drops onto those below it.
std::vector<StarMove> Falls(const Board& board);
/// On a board whose stars have fallen, columns move left to close the empty ones.
std::vector<StarMove> Shifts(const Board& board);

/// After both.
Board Settled(Board board);

/// The positions 0, 1, ... in the order of their `keys`; equal keys keep their places.
std::vector<int> OrderByKeys(const std::vector<int>& keys);

/// The four colours that a star can be painted.
std::array<int, 4> OtherColors(int color);

/// One digit for each slot.
std::string WriteBoard(const Board& board);
std::optional<Board> ReadBoard(std::string_view digits);

}  // namespace dozen::twinkle
