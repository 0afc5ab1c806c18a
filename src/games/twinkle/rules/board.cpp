/*
 * Works out the rules of the board on plain colours, without any stars on the screen. Falls and
 * Shifts only list moves and leave the board as it is; TwinkleMap plays them on its slots, and
 * Settled applies them to a copy to look ahead. Cells are numbered row by row, and row yMax - 1 is
 * the bottom.
 */
#include "games/twinkle/rules/board.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace dozen::twinkle {
namespace {

std::vector<int> NeighboursOf(int index) {
  std::vector<int> neighbours;
  // The column tests keep a group from wrapping round: cells xMax - 1 and xMax are consecutive
  // numbers but lie at opposite ends of two rows.
  if (index % xMax > 0) neighbours.push_back(index - 1);
  if (index % xMax < xMax - 1) neighbours.push_back(index + 1);
  if (index >= xMax) neighbours.push_back(index - xMax);
  if (index < kTotalBlocks - xMax) neighbours.push_back(index + xMax);
  return neighbours;
}

}  // namespace

std::vector<int> GroupAt(const Board& board, int index) {
  if (board[index] == kEmpty) return {};
  std::vector<int> group{index};
  // The list grows while it is walked, so it is read by index and not by iterator. The search for
  // duplicates is what makes the walk end.
  for (std::size_t next = 0; next < group.size(); ++next) {
    for (const int neighbour : NeighboursOf(group[next])) {
      if (board[neighbour] == board[index] && std::ranges::find(group, neighbour) == group.end())
        group.push_back(neighbour);
    }
  }
  // A star alone is no group, which lets callers test for an empty result.
  if (group.size() == 1) group.clear();
  return group;
}

bool HasGroup(const Board& board) {
  for (int index = 0; index < kTotalBlocks; ++index) {
    if (!GroupAt(board, index).empty()) return true;
  }
  return false;
}

int CountStars(const Board& board) {
  return kTotalBlocks - static_cast<int>(std::ranges::count(board, kEmpty));
}

std::vector<StarMove> Falls(const Board& board) {
  std::vector<StarMove> moves;
  for (int x = 0; x < xMax; ++x) {
    // floor is the lowest free row. With b the bottom row and stars at b, b - 2 and b - 3, the
    // first stays, the second goes to b - 1 and the third to b - 2, which has just been vacated.
    for (int y = yMax - 1, floor = y; y >= 0; --y) {
      if (board[IndexOf(x, y)] == kEmpty) continue;
      if (y != floor) moves.push_back({IndexOf(x, y), IndexOf(x, floor)});
      --floor;
    }
  }
  return moves;
}

std::vector<StarMove> Shifts(const Board& board) {
  std::vector<StarMove> moves;
  // Expects a board that has already fallen. wall is the next column to fill: with columns 1 and 2
  // empty, column 3 moves to 1 and column 4 to 2.
  for (int x = 0, wall = 0; x < xMax; ++x) {
    if (board[IndexOf(x, yMax - 1)] == kEmpty) continue;
    for (int y = 0; y < yMax && x != wall; ++y) {
      if (board[IndexOf(x, y)] != kEmpty) moves.push_back({IndexOf(x, y), IndexOf(wall, y)});
    }
    ++wall;
  }
  return moves;
}

Board Settled(Board board) {
  for (const auto step : {Falls, Shifts}) {
    // The moves of a step are listed once, before its first swap, and Shifts sees the board as
    // Falls has left it.
    for (const StarMove move : step(board)) std::swap(board[move.from], board[move.to]);
  }
  return board;
}

std::vector<int> OrderByKeys(const std::vector<int>& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // Keys {30, 10, 20} give {1, 2, 0}; equal keys keep their positions' order.
  std::ranges::stable_sort(order, {}, [&](int position) { return keys[position]; });
  return order;
}

std::array<int, 4> OtherColors(int color) {
  std::array<int, 4> others{1, 2, 3, 4};
  // Colours from the given one upwards move up by one: 3 gives {1, 2, 4, 5}. For an empty cell the
  // list stays 1 to 4.
  for (int& other : others) other += color != kEmpty && other >= color ? 1 : 0;
  return others;
}

std::string WriteBoard(const Board& board) {
  std::string digits;
  for (const int color : board) digits.push_back(static_cast<char>('0' + color));
  return digits;
}

std::optional<Board> ReadBoard(std::string_view digits) {
  // Refuses a wrong length or digit before anything is converted, so a returned board is
  // completely filled with values from 0 to 5.
  if (digits.size() != kTotalBlocks || digits.find_first_not_of("012345") != digits.npos) return {};
  Board board;
  std::ranges::transform(digits, board.begin(), [](char digit) { return digit - '0'; });
  return board;
}

}  // namespace dozen::twinkle
