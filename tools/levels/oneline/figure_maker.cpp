/*
 * Builds one figure by chance: it scatters symmetric points on a lattice, lists the ways that
 * could join them, lets simulated annealing choose among those, and scores the result for looks.
 * `MakeFigure` runs these steps once, in that order, and gives up at the first that fails, so
 * callers must try again. Ways are handled in symmetric groups, and a group's index in the list
 * from `MotifsOf` means the same in `Choice` and in the answer of `Anneal`, so that list must keep
 * its order.
 */
#include "tools/levels/oneline/figure_maker.h"

#include <bit>
#include <cmath>
#include <glm/geometric.hpp>
#include <set>

#include "games/oneline/rules/grid_manager.h"
#include "tools/levels/oneline/plane.h"

namespace dozen::OneLine {
namespace {

using levels::Rng;

// What a finger needs, in scene units and degrees.
constexpr float kPointSpacing = 0.9f;
constexpr float kWayClearance = 0.55f;
constexpr float kSharpestCorner = 21, kSharpestCrossing = 34;
/// Two crossings that are nearer than this, and not the same, look like a slip of the pen.
constexpr float kCrossingSpacing = 0.4f;

/// Evenly spaced places for points, which give a figure few slopes. A staggered one uses every other place.
struct Lattice {
  // In grid columns and rows. `rowSteps` counts gaps, so {0, 2, 3, 4} has the columns 0, 2, 4, 6,
  // 8 and five rows over a height of 12.
  int firstColumn, columnStep, rowStep, rowSteps;
  bool staggered = false;
};
constexpr Lattice kLattices[] = {
    {0, 2, 3, 4},       {0, 2, 3, 5},       {0, 2, 4, 4},       {0, 2, 4, 3},       {0, 2, 2, 7},
    {0, 2, 2, 8},       {1, 3, 4, 3},       {1, 3, 4, 4},       {1, 2, 3, 4},       {0, 4, 3, 4},
    {0, 2, 3, 4, true}, {0, 2, 3, 5, true}, {0, 2, 4, 4, true}, {0, 2, 5, 3, true}, {0, 2, 2, 7, true},
    {0, 1, 3, 4, true}, {0, 1, 2, 7, true}, {0, 1, 2, 6},
};
constexpr int kLeastColumnsWide = 6;

enum class Symmetry { Mirror, BothMirrors, HalfTurn };
constexpr Symmetry kSymmetries[] = {Symmetry::Mirror,  Symmetry::Mirror, Symmetry::Mirror,
                                    Symmetry::Mirror,  Symmetry::Mirror, Symmetry::BothMirrors,
                                    Symmetry::HalfTurn};

/// The points of a figure, before any ways join them.
struct Layout {
  Symmetry symmetry;
  int topRow, bottomRow;
  std::vector<int> points;

  /// `point` and its reflections, in an order that is the same for every point.
  std::vector<int> Images(int point) const {
    // `MotifsOf` pairs the images of two points by position, hence the fixed order. With rows 2 to
    // 14, column 2 and row 5 under `BothMirrors` give (2, 5), (6, 5), (6, 11) and (2, 11). A point
    // on an axis appears more than once, so callers collect the images in sets.
    const int column = GridManager::Column(point), row = GridManager::Row(point);
    const int across = kLastColumn - column, under = topRow + bottomRow - row;
    const int mirrored = GridManager::NumberAt(across, row), turned = GridManager::NumberAt(across, under);
    if (symmetry == Symmetry::Mirror) return {point, mirrored};
    if (symmetry == Symmetry::HalfTurn) return {point, turned};
    return {point, mirrored, turned, GridManager::NumberAt(column, under)};
  }
};

bool AreSpaced(const std::set<int>& points) {
  for (const int a : points) {
    if (std::ranges::any_of(points, [a](int b) { return a < b && Length({a, b}) < kPointSpacing; }))
      return false;
  }
  return true;
}

/// None when the points that it draws do not fill the play area.
std::optional<Layout> ScatterPoints(int count, Symmetry symmetry, Rng& rng) {
  const Lattice lattice = rng.Pick(kLattices);
  const int height = lattice.rowStep * lattice.rowSteps, top = (kLastRow - height) / 2;
  Layout layout{symmetry, top, top + height};

  std::vector<int> places;
  const int phase = rng.Below(2);
  for (int row = 0; row <= lattice.rowSteps; ++row) {
    for (int column = lattice.firstColumn, i = 0; column <= kLastColumn; column += lattice.columnStep, ++i) {
      if (lattice.staggered && (row + i) % 2 == phase) continue;
      places.push_back(GridManager::NumberAt(column, top + row * lattice.rowStep));
    }
  }
  rng.Shuffle(places);

  std::set<int> points;
  for (const int place : places) {
    // A place enters with all its reflections or not at all, which keeps the set symmetric. A
    // refusal does not end the loop, since a place on the axis adds fewer points and may still
    // fit.
    std::set<int> more = points;
    for (const int image : layout.Images(place)) more.insert(image);
    if (std::ssize(more) <= count && AreSpaced(more)) points = std::move(more);
  }
  if (points.empty()) return std::nullopt;
  layout.points.assign(points.begin(), points.end());

  // The right edge mirrors the left, so the width is 8 - 2 * left: 6 when the leftmost column is
  // 1, which passes, and 4 when it is 2, which does not.
  const int left = GridManager::Column(std::ranges::min(points, {}, GridManager::Column));
  if (kLastColumn - 2 * left < kLeastColumnsWide) return std::nullopt;
  // Takes the first and last of the sorted numbers for the top and bottom rows, so numbers must
  // rise row by row.
  if (GridManager::Row(*points.begin()) != top || GridManager::Row(*points.rbegin()) != top + height) {
    return std::nullopt;
  }
  return layout;
}

/// A way with its reflections: the search takes or leaves them together, which keeps the figure symmetric.
struct Motif {
  std::vector<Segment> segments;
  std::vector<int> ends;  ///< Indices into the layout's points, two for each segment.
  double cost = 0;
  bool twice = false;
};

/// What one figure prefers; it varies, so that the figures do.
struct Taste {
  double crossing, outline, length;
};

// One such pair should sink a choice even after rewards have lowered the sum, so `MotifsOf` and
// `Anneal` draw the line at half of it.
constexpr double kForbidden = 100;

double CostTogether(Segment one, Segment other, const Taste& taste) {
  constexpr double kStraightOn = -0.6;
  const float degrees = DegreesBetween(one, other);
  if (one.Meets(other)) {
    // Two ways that overlap from a common point have an angle of 0 here, so they are forbidden
    // too.
    if (FormSharpCorner(one, other)) return degrees < kSharpestCorner ? kForbidden : 0;
    return degrees < 1 ? kStraightOn : 0;
  }
  if (!Crossing(one, other)) return 0;
  return degrees < kSharpestCrossing ? kForbidden : taste.crossing;
}

double CostTogether(const Motif& one, const Motif& other, const Taste& taste) {
  double cost = 0;
  for (const Segment a : one.segments) {
    // Equal segments turn up when a motif is compared with itself. They would count as a corner of
    // 0 degrees and forbid every motif.
    for (const Segment b : other.segments) cost += a == b ? 0 : CostTogether(a, b, taste);
  }
  return cost;
}

// Points on the line itself give 0 and count for neither side, so a way along a straight edge of
// several points still qualifies.
bool IsOnOutline(Segment segment, const std::vector<int>& points) {
  return std::ranges::none_of(points, [&](int point) { return SideOf(segment, point) > 0; }) ||
         std::ranges::none_of(points, [&](int point) { return SideOf(segment, point) < 0; });
}

std::vector<Motif> MotifsOf(const Layout& layout, const Taste& taste) {
  std::vector<Motif> motifs;
  for (const int a : layout.points) {
    for (const int b : layout.points) {
      // A point on the way lies at distance 0, so a line over several points can only be made of
      // shorter ways.
      const auto isInTheWay = [&](int point) {
        return point != a && point != b &&
               Distance(GridManager::GetPosForGrid(point), {a, b}) < kWayClearance;
      };
      if (a >= b || std::ranges::any_of(layout.points, isInTheWay)) continue;

      std::set<Segment> images;
      const std::vector<int> from = layout.Images(a), to = layout.Images(b);
      for (std::size_t i = 0; i < from.size(); ++i) images.emplace(from[i], to[i]);
      // A group is met once for each of its segments. Only the smallest passes, so the group is
      // listed once.
      if (*images.begin() != Segment(a, b)) continue;

      Motif motif{{images.begin(), images.end()}};
      // Halved because the sum visits every pair in both orders.
      motif.cost = CostTogether(motif, motif, taste) / 2;
      for (const Segment segment : images) {
        motif.cost += taste.length * Length(segment) - taste.outline * IsOnOutline(segment, layout.points);
        for (const int end : {segment.a, segment.b}) {
          motif.ends.push_back(std::ranges::find(layout.points, end) - layout.points.begin());
        }
      }
      if (motif.cost < kForbidden / 2) motifs.push_back(std::move(motif));
    }
  }
  return motifs;
}

/// A choice among the motifs, with what it costs in looks and how far it is from being a level.
class Choice {
 public:
  // Keeps a reference to `motifs`, which must outlive this object and have its `twice` marks
  // already set. `together_` is a square table by rows; its diagonal is 0 because `Motif::cost`
  // already holds the costs within a motif.
  Choice(const std::vector<Motif>& motifs, int points, int wayCount, const Taste& taste)
      : motifs_(motifs), taken_(motifs.size()), degrees_(points), missingWays_(wayCount) {
    for (const Motif& one : motifs) {
      for (const Motif& other : motifs)
        together_.push_back(&one == &other ? 0 : CostTogether(one, other, taste));
    }
  }

  // Takes a motif or drops it, updating the sums rather than computing them afresh. A second call
  // undoes the first, and `Anneal` relies on that.
  void Flip(int index) {
    const Motif& motif = motifs_[index];
    const int sign = (taken_[index] ^= 1) ? 1 : -1;
    cost_ += sign * motif.cost;
    for (std::size_t other = 0; other < motifs_.size(); ++other) {
      cost_ += sign * taken_[other] * together_[index * motifs_.size() + other];
    }
    missingWays_ -= sign * std::ssize(motif.segments);
    for (const int end : motif.ends) {
      degrees_[end] += sign;
      // Two passes leave the parity as it was. A point that two segments of the motif share is
      // flipped twice, so its parity stays too. The mask has one bit per point, which limits a
      // figure to 32 points.
      if (!motif.twice) oddPoints_ ^= 1u << end;
    }
  }

  /// Ways too many or too few, loose ends, and odd points beyond the two where a line can start and end.
  int Faults() const {
    // With 3 ways missing, 4 odd points and one point without ways this gives 3 + 2 + 2 = 7. A way
    // passed twice adds only 1 to a degree, so it cannot cure a loose end by itself.
    int faults = std::abs(missingWays_) + std::max(std::popcount(oddPoints_) - 2, 0);
    for (const int degree : degrees_) faults += std::max(2 - degree, 0);
    return faults;
  }

  double Cost() const { return cost_; }
  const std::vector<int>& Taken() const { return taken_; }

 private:
  const std::vector<Motif>& motifs_;
  std::vector<double> together_;
  std::vector<int> taken_, degrees_;
  int missingWays_;
  unsigned oddPoints_ = 0;
  double cost_ = 0;
};

/// The cheapest faultless choice that simulated annealing comes across; empty when it meets none.
std::vector<int> Anneal(Choice choice, const std::vector<Motif>& motifs, Rng& rng) {
  constexpr int kSteps = 5000;
  constexpr double kFaultCost = 2.5, kFirstHeat = 3, kLastHeat = 0.7;
  const auto energy = [&choice] { return choice.Cost() + kFaultCost * choice.Faults(); };

  // Motifs passed twice are taken from the start and never flipped later, so each choice contains
  // them.
  for (int index = 0; index < std::ssize(motifs); ++index) {
    if (motifs[index].twice) choice.Flip(index);
  }
  std::vector<int> best, flipped;
  double bestCost = kForbidden / 2, current = energy();
  for (int step = 0; step < kSteps; ++step) {
    flipped.clear();
    for (int count = rng.Range(1, 2); count > 0; --count) {
      // The same index can come up twice, which cancels out, and `flipped` can stay empty; both
      // leave the choice as it was.
      if (const int index = rng.Below(motifs.size()); !motifs[index].twice) flipped.push_back(index);
    }
    for (const int index : flipped) choice.Flip(index);
    const double next = energy(), heat = std::lerp(kFirstHeat, kLastHeat, static_cast<double>(step) / kSteps);
    // A step that lowers the energy gives a value above 1 and is accepted. A rise of 3 has a
    // chance of about 37% at the first heat and 1.4% near the last.
    if (!rng.Chance(std::exp((current - next) / heat))) {
      for (const int index : flipped) choice.Flip(index);
      continue;
    }
    current = next;
    if (choice.Cost() < bestCost && choice.Faults() == 0) {
      best = choice.Taken();
      bestCost = choice.Cost();
    }
  }
  return best;
}

/// A silhouette that is wide, balanced and not a plain box, with no point that merely lies on a line.
double BeautyOfShape(const Layout& layout, const std::vector<Segment>& segments) {
  constexpr double kFullWidth = 1.5, kSecondMirror = 1.5, kNoMirror = -1.5, kPerBoxCorner = -1.1,
                   kPerIdlePoint = -1;
  constexpr double kPerRowOffBalance = -1.2;
  const int left = GridManager::Column(std::ranges::min(layout.points, {}, GridManager::Column));
  double beauty = kFullWidth * (left == 0) + kSecondMirror * (layout.symmetry == Symmetry::BothMirrors);
  if (layout.symmetry == Symmetry::HalfTurn) beauty += kNoMirror;
  double meanRow = 0;
  for (const int point : layout.points) {
    const int column = GridManager::Column(point), row = GridManager::Row(point);
    meanRow += 1.0 * row / std::ssize(layout.points);
    if ((column == left || column == kLastColumn - left) &&
        (row == layout.topRow || row == layout.bottomRow)) {
      beauty += kPerBoxCorner;
    }
    std::vector<Segment> meeting = segments;
    std::erase_if(meeting, [point](Segment segment) { return !segment.Touches(point); });
    if (meeting.size() == 2 && DegreesBetween(meeting[0], meeting[1]) < 1) beauty += kPerIdlePoint;
  }
  // Rows 2 to 14 have their middle at 8, so a mean row of 9.5 costs 1.8.
  return beauty + kPerRowOffBalance * std::abs(meanRow - (layout.topRow + layout.bottomRow) / 2.0);
}

/// Few slopes, long straight lines and a clear outline. None for a figure that is hard to read.
std::optional<double> BeautyOfLines(const std::vector<Segment>& segments, const std::vector<int>& points) {
  constexpr double kPerSlope = -0.7, kPerStraight = 0.12, kPerOutline = 0.2, kPerKink = -1.2,
                   kPerSharp = -0.3;
  constexpr float kKinkDegrees = 22, kSharpDegrees = 30;
  double beauty = 0;
  std::vector<glm::vec2> crossings;
  for (auto one = segments.begin(); one != segments.end(); ++one) {
    bool isNewSlope = true;
    for (auto other = segments.begin(); other != one; ++other) {
      const float degrees = DegreesBetween(*one, *other);
      // Only the first way of each slope pays. A rectangle of four ways has two slopes and loses
      // 1.4, while its outline earns back 0.8.
      if (degrees < 1) isNewSlope = false;
      if (!one->Meets(*other)) {
        const std::optional<glm::vec2> crossing = Crossing(*one, *other);
        if (crossing && degrees < kSharpestCrossing) return std::nullopt;
        if (crossing) crossings.push_back(*crossing);
      } else if (FormSharpCorner(*one, *other)) {
        if (degrees < kSharpestCorner) return std::nullopt;
        beauty += kPerSharp * (degrees < kSharpDegrees);
      } else {
        // The angle here is how far the line turns at the point: almost none earns a reward, and a
        // slight bend costs.
        beauty += degrees < 1 ? kPerStraight : kPerKink * (degrees < kKinkDegrees);
      }
    }
    beauty += kPerSlope * isNewSlope + kPerOutline * IsOnOutline(*one, points);
  }
  for (const glm::vec2 one : crossings) {
    for (const glm::vec2 other : crossings) {
      const float apart = glm::distance(one, other);
      // Below 0.01 the two are one place: a crossing against itself, or three ways through one
      // spot.
      if (apart > 0.01f && apart < kCrossingSpacing) return std::nullopt;
    }
  }
  return beauty;
}

}  // namespace

std::optional<Figure> MakeFigure(int wayCount, bool withDoubles, Rng& rng) {
  constexpr int kWaysPerDouble = 12;
  const Symmetry symmetry = rng.Pick(kSymmetries);
  // About two ways to a point leave real choices at most of them.
  const int pointCount = rng.Range(wayCount * 0.36 + 2.5, wayCount * 0.46 + 3);
  const std::optional<Layout> layout = ScatterPoints(pointCount, symmetry, rng);
  if (!layout) return std::nullopt;

  const Taste taste{.crossing = 1.6 * rng.Fraction() - 0.2, .outline = 2 * rng.Fraction(), .length = 0.3};
  std::vector<Motif> motifs = MotifsOf(*layout, taste);
  if (motifs.empty()) return std::nullopt;
  // Marks whole motifs, so reflections are doubled together, and does so before `Choice` reads the
  // marks. For 38 ways it draws up to 3; drawing one motif again leaves fewer.
  for (int count = withDoubles ? rng.Range(1, std::max(wayCount / kWaysPerDouble, 1)) : 0; count > 0;
       --count) {
    motifs[rng.Below(motifs.size())].twice = true;
  }

  const std::vector<int> taken =
      Anneal(Choice(motifs, std::ssize(layout->points), wayCount, taste), motifs, rng);
  if (taken.empty()) return std::nullopt;

  Figure figure;
  std::vector<Segment> segments;
  for (std::size_t index = 0; index < motifs.size(); ++index) {
    if (!taken[index]) continue;
    for (const Segment segment : motifs[index].segments) {
      segments.push_back(segment);
      figure.ways.push_back({.startingGridPosition = segment.a,
                             .endGridPositon = segment.b,
                             .pathTag = motifs[index].twice ? 2 : 1});
    }
  }
  const std::optional<double> beauty = BeautyOfLines(segments, layout->points);
  if (!beauty) return std::nullopt;
  figure.beauty = *beauty + BeautyOfShape(*layout, segments);
  return figure;
}

}  // namespace dozen::OneLine
