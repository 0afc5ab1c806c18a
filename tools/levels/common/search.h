// Breadth-first search over the states of a puzzle.
//
// A puzzle is described by `expand(state, reach)`, which calls `reach(move, nextState)` for each legal move.
// A state is a small value with `==` and a hash, such as an integer or a string.
#pragma once

#include <algorithm>
#include <memory_resource>
#include <optional>
#include <unordered_set>
#include <vector>

namespace dozen::levels {

template <class State, class Move>
struct Visit {
  State state;
  int depth = 0;    ///< Moves from the nearest start.
  int parent = -1;  ///< The visit that `move` was made from; -1 for a start.
  Move move{};
};

/// The states that can be reached from `starts`, nearest first. `stop(state)` is asked once for each; when it
/// says yes, that state is the last of the result.
template <class State, class Move, class Hash = std::hash<State>>
std::vector<Visit<State, Move>> BreadthFirst(const std::vector<State>& starts, auto expand, auto stop) {
  std::pmr::monotonic_buffer_resource arena;  // Otherwise much of the time goes into freeing nodes.
  std::pmr::unordered_set<State, Hash> seen(&arena);
  std::vector<Visit<State, Move>> visits;
  for (const State& start : starts) {
    if (seen.insert(start).second) visits.push_back({start});
  }
  for (int index = 0; index < std::ssize(visits); ++index) {
    const Visit<State, Move> from = visits[index];  // A copy, because the list grows below.
    if (stop(from.state)) {
      visits.erase(visits.begin() + index + 1, visits.end());
      break;
    }
    expand(from.state, [&](const Move& move, const State& next) {
      if (seen.insert(next).second) visits.push_back({next, from.depth + 1, index, move});
    });
  }
  return visits;
}

/// The moves that lead from a start to the visit at `index`.
template <class State, class Move>
std::vector<Move> MovesTo(const std::vector<Visit<State, Move>>& visits, int index) {
  std::vector<Move> moves;
  for (const auto* at = &visits[index]; at->parent >= 0; at = &visits[at->parent]) moves.push_back(at->move);
  std::ranges::reverse(moves);
  return moves;
}

/// The fewest moves that lead from `start` to a state that `isGoal` accepts. None when there is no way, or
/// when none is found among the nearest `maxStates` states.
template <class State, class Move, class Hash = std::hash<State>>
std::optional<std::vector<Move>> ShortestPath(const State& start, auto expand, auto isGoal,
                                              std::size_t maxStates = -1) {
  std::size_t count = 0;
  const auto visits = BreadthFirst<State, Move, Hash>(
      {start}, expand, [&](const State& state) { return isGoal(state) || ++count >= maxStates; });
  if (!isGoal(visits.back().state)) return std::nullopt;

  return MovesTo(visits, std::ssize(visits) - 1);
}

}  // namespace dozen::levels
