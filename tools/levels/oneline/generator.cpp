#include "tools/levels/oneline/generator.h"

#include <cmath>
#include <map>
#include <set>

#include "games/oneline/rules/grid_manager.h"
#include "games/oneline/rules/level_data.h"
#include "tools/levels/common/curve.h"
#include "tools/levels/common/parallel.h"
#include "tools/levels/oneline/figure_maker.h"
#include "tools/levels/oneline/plane.h"
#include "tools/levels/oneline/sketches.h"
#include "tools/levels/oneline/solver.h"

namespace dozen::OneLine {
namespace {

using levels::Rng;
using Level = std::vector<Ways>;

/// A world begins a little easier than the one before it ended, since half of that one opens it.
struct WorldPlan {
  int fewestWays, mostWays;
  /// The chances that a figure has one-way ways, and ways passed twice.
  double arrows, doubles;
};
constexpr WorldPlan kWorlds[LevelData::kWorldCount] = {
    {9, 16, 0, 0},       {10, 19, 1, 0},      {12, 21, 0.4, 1},
    {17, 26, 0.75, 0.5}, {22, 31, 0.85, 0.6}, {27, 38, 1, 0.7},
};

/// Each level is the best-looking of this many figures that is not like an earlier one.
constexpr int kFiguresPerLevel = 100;

Segment SegmentOf(const Ways& way) { return {way.startingGridPosition, way.endGridPositon}; }

/// Whether an arrow, a fifth of the way along, would lie clear of the way's point and of every other way.
bool HasRoomForArrow(const Ways& way, const Level& level) {
  constexpr float kShortestWay = 1.8f, kClearance = 0.27f;
  const glm::vec2 arrow = GridManager::GetPosForGrid(way.startingGridPosition) * 0.8f +
                          GridManager::GetPosForGrid(way.endGridPositon) * 0.2f;
  return way.Passes() == 1 && Length(SegmentOf(way)) >= kShortestWay &&
         std::ranges::all_of(level, [&](const Ways& other) {
           return &other == &way || Distance(arrow, SegmentOf(other)) >= kClearance;
         });
}

/// Makes some ways one-way, along the solution. False when none has the room.
bool AddArrows(Level& level, Rng& rng) {
  std::vector<Ways*> roomy;
  for (Ways& way : level) {
    if (HasRoomForArrow(way, level)) roomy.push_back(&way);
  }
  rng.Shuffle(roomy);
  roomy.resize(std::min<int>(roomy.size(), rng.Range(1 + level.size() / 10, level.size() / 4)));
  for (Ways* way : roomy) way->direction = Ways::kOneWay;
  return !roomy.empty();
}

/// Playable figures for one level, the best-looking first.
std::vector<Figure> MakeCandidates(const WorldPlan& plan, int wayCount, Rng& rng) {
  const bool withArrows = rng.Chance(plan.arrows), withDoubles = rng.Chance(plan.doubles);
  std::vector<Figure> figures;
  while (std::ssize(figures) < kFiguresPerLevel) {
    std::optional<Figure> figure = MakeFigure(wayCount, withDoubles, rng);
    const auto line = figure ? FindLine(figure->ways, rng) : std::nullopt;
    if (!line) continue;
    SetSolution(figure->ways, *line);
    if (!withArrows || AddArrows(figure->ways, rng)) figures.push_back(std::move(*figure));
  }
  std::ranges::stable_sort(figures, std::greater(), &Figure::beauty);
  return figures;
}

/// Keeps a level from repeating an earlier one: as a puzzle, or as a picture with other marks or turned over.
class Originality {
 public:
  bool Admit(const Level& level) {
    std::set<std::set<Segment>> views;
    const std::vector<int> points = PointsOf(level);
    const int top = GridManager::Row(points.front()), bottom = GridManager::Row(points.back());
    for (const int view : {0, 1, 2, 3}) {
      const auto seen = [&](int point) {
        const int column = GridManager::Column(point), row = GridManager::Row(point);
        return GridManager::NumberAt(view & 1 ? kLastColumn - column : column,
                                     view & 2 ? bottom - row : row - top);
      };
      std::set<Segment> picture;
      for (const Ways& way : level) picture.emplace(seen(way.startingGridPosition), seen(way.endGridPositon));
      views.insert(std::move(picture));
    }
    if (pictures_.contains(*views.begin()) || !puzzles_.insert(PuzzleId(level)).second) return false;
    pictures_.merge(views);
    return true;
  }

 private:
  std::set<std::uint64_t> puzzles_;
  std::set<std::set<Segment>> pictures_;
};

}  // namespace

void GenerateLevels(const levels::Options& options) {
  Originality originality;
  for (int world = 1; world <= LevelData::kWorldCount; ++world) {
    const WorldPlan& plan = kWorlds[world - 1];
    std::vector<Level> chosen = SketchesFor(world);
    for (const Level& sketch : chosen) originality.Admit(sketch);

    const int wanted = LevelData::totalLevelsPerWorld - std::ssize(chosen);
    const levels::CurvePoint ends[] = {{1, 1.0 * plan.fewestWays}, {wanted, 1.0 * plan.mostWays}};
    const std::vector<double> wayCounts = levels::Curve(ends);
    const auto candidates = levels::ParallelMap(
        options, "oneline world " + std::to_string(world), wanted,
        [&](int index, Rng& rng) { return MakeCandidates(plan, std::lround(wayCounts[index]), rng); });
    for (const std::vector<Figure>& figures : candidates) {
      const auto fresh =
          std::ranges::find_if(figures, [&](const Figure& figure) { return originality.Admit(figure.ways); });
      if (fresh == figures.end()) throw std::runtime_error("this seed gives too few different figures");
      chosen.push_back(fresh->ways);
    }

    std::multimap<double, const Level*> byDifficulty;
    for (const Level& level : chosen) byDifficulty.emplace(Difficulty(level), &level);
    int number = 0;
    for (const auto& [difficulty, level] : byDifficulty) {
      levels::WriteAsset(options, "oneline/" + LevelPath(world, ++number) + ".txt", WriteLevel(*level));
    }
  }
}

}  // namespace dozen::OneLine
