// A level: the ways of its figure, each with its place in the solution.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::OneLine {

/// A straight way between two grid points. The members' names are the keys of the level text.
struct Ways {
  static constexpr int kOneWay = 2;

  int startingGridPosition = 0;
  int endGridPositon = 0;
  /// For a way passed once: its step in the solution, counted from 1, which runs from its start to its end.
  int solutionPosition = 0;
  /// How often it must be passed; below 2 means once.
  int pathTag = 0;
  /// From `kOneWay` up, it can be passed only from its start to its end.
  int direction = 0;
  /// For a way passed several times: its steps, as in "4_s,9_e". An "s" marks one that leaves the start.
  std::string solutions;

  int Passes() const { return std::max(pathTag, 1); }
  bool IsOneWay() const { return direction >= kOneWay; }
  bool operator==(const Ways&) const = default;
};

/// One run along a way.
struct Pass {
  int way = 0;  ///< Its index in the level.
  bool fromStart = true;

  // Grid numbers.
  int From(const std::vector<Ways>& ways) const;
  int To(const std::vector<Ways>& ways) const;
};

struct SolutionStep {
  int number = 0;
  Pass pass;
};

/// The steps that the ways name, in order.
std::vector<SolutionStep> SolutionOf(const std::vector<Ways>& ways);
/// Records `passes` as the solution, turning each way that is passed once to run as its step does.
void SetSolution(std::vector<Ways>& ways, const std::vector<Pass>& passes);

struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The resource path; both count from 1.
std::string LevelPath(int world, int level);
/// Reads JSON records with "=" between them. Throws `MalformedLevel`.
std::vector<Ways> ParseLevel(std::string_view text);
std::string WriteLevel(const std::vector<Ways>& ways);

}  // namespace dozen::OneLine
