/*
 * Seeds one segment for each tree on separate cells, then gives the trees turns at a random step
 * until enough cells are covered. The growing list of segments is the sole record of what is
 * taken, so adding a segment is what occupies a cell. Links are opened from both ends at once,
 * which lets a pipe's openings tell loose ends from through pipes. Steps often fail, and a budget
 * of attempts ends a growth that is stuck.
 */
#include "tools/levels/pipes/plumbing.h"

#include <algorithm>

namespace dozen::Plumber {
namespace {

// Applies just while the tree has fewer loose ends than its plan allows; otherwise it can only
// lengthen.
constexpr double kBranchChance = 0.22;
constexpr int kTriesPerCell = 60;

class Plumbing {
 public:
  explicit Plumbing(const PlumbingPlan& plan) : plan_(plan) {}

  std::vector<Segment> segments;

  // Also false off the grid, so callers may ask about any neighbour.
  bool IsFree(glm::ivec2 cell) const {
    return cell.x >= 0 && cell.x < plan_.size.x && cell.y >= 0 && cell.y < plan_.size.y && CountOn(cell) == 0;
  }

  /// Lengthens or branches a tree by one free cell, through another tree's cell if need be.
  bool TryToGrow(int tree, levels::Rng& rng) {
    // A seed without openings counts as a loose end too.
    const auto leaves = std::ranges::count_if(
        segments, [&](const Segment& s) { return s.tree == tree && s.pipe.open.count() <= 1; });
    const bool branches = leaves < plan_.leaves[tree] && rng.Chance(kBranchChance);
    std::vector<int> places;
    for (int i = 0; i < std::ssize(segments); ++i) {
      const Segment& segment = segments[i];
      // Branches start at pipes with two or more openings, and lengthening starts at loose ends.
      // Cells with a crossing are passed over, so the two pipes there keep two openings each.
      if (segment.tree == tree && CountOn(segment.cell) == 1 && (segment.pipe.open.count() > 1) == branches)
        places.push_back(i);
    }
    if (places.empty()) return false;

    const int from = rng.Pick(places);
    const Side side = rng.Pick(kSides);
    const glm::ivec2 next = segments[from].cell + StepTo(side);
    if (IsFree(next)) {
      Extend(from, side);
      return true;
    }
    const std::optional<Side> exit = plan_.mayCross ? WayThrough(next, Opposite(side), tree) : std::nullopt;
    // The inner call lays the pipe across the occupied cell, the outer one comes out on the free
    // cell beyond. That adds two segments but covers one new cell.
    if (exit) Extend(Extend(from, side), *exit);
    return exit.has_value();
  }

 private:
  std::ptrdiff_t CountOn(glm::ivec2 cell) const { return std::ranges::count(segments, cell, &Segment::cell); }

  int Extend(int from, Side side) {
    segments[from].pipe.Open(side);
    const Segment source = segments[from];
    segments.push_back({source.cell + StepTo(side), source.tree});
    segments.back().pipe.Open(Opposite(side));
    // An index stays good when a later push_back moves the segments, as a reference would not.
    return static_cast<int>(segments.size()) - 1;
  }

  /// The side that another tree's plain pipe leaves unused besides `entry`, if a free cell lies beyond it.
  std::optional<Side> WayThrough(glm::ivec2 cell, Side entry, int tree) const {
    if (CountOn(cell) != 1) return {};
    const Segment& other = *std::ranges::find(segments, cell, &Segment::cell);
    // The other pipe cannot use `entry`, since its neighbour on that side would share the cell
    // being grown from. Its two openings therefore leave exactly one side besides `entry`.
    if (other.tree == tree || other.pipe.open.count() != 2) return {};
    for (const Side exit : kSides) {
      if (exit != entry && !other.pipe.Has(exit) && IsFree(cell + StepTo(exit))) return exit;
    }
    return {};
  }

  const PlumbingPlan& plan_;
};

}  // namespace

std::optional<std::vector<Segment>> GrowPlumbing(const PlumbingPlan& plan, levels::Rng& rng) {
  Plumbing plumbing(plan);
  const int trees = static_cast<int>(plan.leaves.size());
  // A seed's position in the list is its tree number. The grid needs at least as many cells as
  // there are trees, or this never ends.
  while (std::ssize(plumbing.segments) < trees) {
    const int place = rng.Below(plan.size.x * plan.size.y);
    const glm::ivec2 cell{place % plan.size.x, place / plan.size.x};
    if (plumbing.IsFree(cell))
      plumbing.segments.push_back({cell, static_cast<int>(plumbing.segments.size())});
  }
  int covered = trees;
  for (int attempt = 0; covered < plan.cells; ++attempt) {
    // A plan of 20 cells gets 1200 attempts, failed ones included.
    if (attempt == kTriesPerCell * plan.cells) return {};
    covered += plumbing.TryToGrow(attempt % trees, rng) ? 1 : 0;
  }
  return plumbing.segments;
}

}  // namespace dozen::Plumber
