// A level is grown solved, as trees of pipe whose loose ends become tanks and outlets, and is then scrambled.
#include "tools/levels/pipes/generator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "games/pipes/rules/network.h"
#include "tools/levels/common/progress.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/pipes/plumbing.h"

namespace dozen::Plumber {
namespace {

using levels::Rng;
using enum PipeColor;

/// The width that the board may take, in its canvas's units.
constexpr int kBoardWidth = 660;
// A tree of fewer segments than this makes LayTree refuse, which throws away the whole attempt at
// the level.
constexpr int kShortestTree = 4;

/// The levels, counted from 0 over all groups, that each bring a new idea; the game has a message for each.
enum Lesson {
  kTurning = 0,
  kLeaks = 3,
  kTwoColors = 8,
  kMixing = 19,
  kCrossings = 35,
  kBlue = 50,
  kDecoys = 100
};
// TryLevel stores an entry's position here as the level's message number, so the order matters:
// level 19 stands fourth and gets message 3.
constexpr int kLessons[] = {kTurning, kLeaks, kTwoColors, kMixing, kCrossings, kBlue, kDecoys};

// A stage runs from level `from` up to the next stage's `from`, and its number of covered cells
// climbs from `firstCells` to `lastCells` over that run.
struct Stage {
  int from;
  glm::ivec2 size;
  int firstCells, lastCells;
};
// The last entry is no stage: its `from` ends the stage before it and is the total that
// GenerateLevels gives to the progress display.
constexpr Stage kStages[] = {{0, {3, 3}, 4, 8},     {5, {4, 4}, 9, 15},    {19, {4, 5}, 15, 19},
                             {35, {5, 5}, 20, 24},  {60, {5, 6}, 25, 29},  {85, {6, 6}, 30, 33},
                             {115, {6, 7}, 34, 39}, {145, {7, 7}, 40, 46}, {170, {7, 8}, 47, 53},
                             {200, {}, 0, 0}};

/// The colour that each tree carries.
std::vector<PipeColor> ChooseColors(int index, Rng& rng) {
  // One tree is laid for each colour returned, so levels 0 to 7 have a single tree.
  if (index < kTwoColors) return {index % 2 == 0 ? A : B};
  if (index < kMixing || index == kCrossings) return {A, B};
  if (index == kMixing) return {AB};
  // Level 21 divides by three and gets two plain colours; level 20 gets the mixture AB beside A,
  // and level 23 AB beside B.
  if (index < kBlue) return index % 3 == 0 ? std::vector{A, B} : std::vector{AB, index % 2 == 0 ? A : B};
  if (index == kBlue) return {BC, A};

  std::vector<PipeColor> colors{A, B, C, AB, AC, BC};
  rng.Shuffle(colors);
  // The shuffle comes first, so cutting the list keeps a random choice of distinct colours.
  colors.resize(index < 70 ? 2 : index < 150 ? 3 : 4);
  if (index >= 120 && index % 4 == 0) colors.front() = ABC;
  return colors;
}

// The size of the result sets how many loose ends TryLevel allows a tree, and LayTree hands out
// its entries as tanks, so both must get it from here.
std::vector<PipeColor> IngredientsOf(PipeColor mixture) {
  std::vector<PipeColor> primaries{A, B, C};
  std::erase_if(primaries, [&](PipeColor primary) { return !IsIngredient(primary, mixture); });
  return primaries;
}

class Maker {
 public:
  explicit Maker(std::vector<CellTemplate> templates) : templates_(std::move(templates)) {}

  // Returns nothing when the random draw does not suit the level. The caller then tries again with
  // the same generator, which has moved on and so draws differently.
  std::optional<Level> TryLevel(int index, Rng& rng) const {
    // The first stage that starts after `index`, less one, is the stage that holds it: 19 finds
    // the entry from 35 and steps back to the one from 19. The index must stay below the last
    // entry's `from`, because the next line reads the entry after the stage.
    const Stage* stage = std::ranges::upper_bound(kStages, index, {}, &Stage::from) - 1;
    // Goes from 0 on the stage's first level to 1 on its last. In the stage from 5 to 18, level 11
    // gives 6/13, and so 9 + 6 * 6/13, rounded to 12 cells. A stage needs at least two levels, or
    // this divides by zero.
    const double progress = static_cast<double>(index - stage->from) / (stage[1].from - stage->from - 1);
    PlumbingPlan plan{stage->size,
                      {},
                      static_cast<int>(std::lround(std::lerp(stage->firstCells, stage->lastCells, progress))),
                      index >= kCrossings};
    const std::vector<PipeColor> colors = ChooseColors(index, rng);
    for (const PipeColor color : colors) {
      // A tree may have a loose end for each ingredient's tank, and one, two or three more for
      // outlets.
      plan.leaves.push_back(static_cast<int>(IngredientsOf(color).size()) + (index < kLeaks  ? 1
                                                                             : index < kBlue ? 2
                                                                                             : 3));
    }
    const std::optional<std::vector<Segment>> segments = GrowPlumbing(plan, rng);
    if (!segments) return {};
    // A crossing puts two segments on one cell, so as many segments as cells means that no pipes
    // cross. Odd levels from kCrossings on, the lesson itself among them, insist on a crossing.
    if (index >= kCrossings && index % 2 == 1 && std::ssize(*segments) == plan.cells) return {};
    if (index == kLeaks && std::ranges::count_if(*segments, &Segment::IsLeaf) < 3) return {};

    Level level{.row = plan.size.y, .column = plan.size.x};
    // Three columns would give 220, which is cut to 170; seven give 94, as the division drops the
    // remainder.
    level.maxCellSize = static_cast<float>(std::min(170, kBoardWidth / level.column));
    level.cellList.resize(level.row * level.column);
    for (int tree = 0; tree < std::ssize(colors); ++tree) {
      if (!LayTree(level, *segments, tree, colors[tree], rng)) return {};
    }
    // Must follow the trees, since decoys go wherever the cell is still blank.
    if (index >= kDecoys) AddDecoys(level, rng);

    const auto* lesson = std::ranges::find(kLessons, index);
    if (lesson != std::end(kLessons)) level.messagePopupIndex = static_cast<int>(lesson - kLessons);
    // Every fifth level has a compliment, and the types take turns: level 4 gets 2, level 9 gets
    // 3, level 14 gets 1.
    if (index % 5 == 4) level.complimentType = static_cast<ComplimentType>(1 + (index / 5 + 1) % 3);
    return level;
  }

  /// False when too little of the board came out wrong.
  bool Scramble(Level& level, Rng& rng) const {
    int pipes = 0;
    for (LevelCellData& cell : level.cellList) {
      // Decoys are turned like other pipes but left out of the count, so they cannot help a board
      // to pass.
      if (templates_[cell.CellIndex].pipeCellType == CellType::Blank) continue;
      cell.CurrentRotationValue = rng.Below(4);
      pipes += cell.Redundant ? 0 : 1;
    }
    const Network network(level, templates_);
    // At least two thirds of the counted pipes must be wrong: of 9 pipes, 6 will do and 5 will
    // not. The network is built after the turning because it has to judge the scrambled board.
    return !network.IsGameOver() && std::ssize(network.WrongCells()) * 3 >= pipes * 2;
  }

 private:
  /// The template and the rotation that give these pipes.
  LevelCellData Fit(CellType type, const std::vector<Pipe>& pipes) const {
    // Tries the templates of the wanted type in four quarter turns. The order of the pipes within
    // a cell does not matter.
    for (int index = 0; index < std::ssize(templates_); ++index) {
      std::vector<Pipe> turned = templates_[index].pipes;
      for (int rotation = 0; rotation < 4 && templates_[index].pipeCellType == type; ++rotation) {
        // The rotation is given twice, so the cell starts out solved; Scramble later changes
        // CurrentRotationValue alone.
        if (std::ranges::is_permutation(turned, pipes)) return {index, rotation, rotation};
        for (Pipe& pipe : turned) pipe = pipe.Turned(1);
      }
    }
    // Nothing here catches this, so generation ends instead of retrying: another draw would not
    // add the template.
    throw std::runtime_error("no cell template has the pipes that a level needs");
  }

  // Puts one tree's cells on the board. False when the tree is too short, or has no loose end left
  // for an outlet once its tanks are placed.
  bool LayTree(Level& level, const std::vector<Segment>& segments, int tree, PipeColor color,
               Rng& rng) const {
    std::vector<Segment> own = segments;
    std::erase_if(own, [&](const Segment& segment) { return segment.tree != tree; });
    std::vector<PipeColor> tanks = IngredientsOf(color);
    if (own.size() < kShortestTree || std::ranges::count_if(own, &Segment::IsLeaf) <= std::ssize(tanks))
      return false;

    // The loose ends take tanks in the order of this list, so shuffling it decides at random which
    // become tanks.
    rng.Shuffle(own);
    for (const Segment& segment : own) {
      std::vector<Pipe> pipes;
      // Looks through all trees, because a crossing needs one template with both pipes. Such a
      // cell is fitted once for each of its trees, with the same pipes and as a Middle both times.
      for (const Segment& other : segments) {
        if (other.cell == segment.cell) pipes.push_back(other.pipe);
      }
      // Loose ends become tanks until the ingredients run out, and the rest become outlets.
      const CellType type = !segment.IsLeaf() ? CellType::Middle
                            : tanks.empty()   ? CellType::End
                                              : CellType::Start;
      LevelCellData& cell = level.cellList[segment.cell.x + segment.cell.y * level.column] = Fit(type, pipes);
      if (type == CellType::End) cell.DefaultColor = color;
      if (type == CellType::Start) {
        cell.DefaultColor = tanks.back();
        tanks.pop_back();
      }
    }
    return true;
  }

  void AddDecoys(Level& level, Rng& rng) const {
    // One entry stands twice, so it is drawn half of the time.
    constexpr Pipe kDecoyPipes[] = {{0b0011}, {0b0110}, {0b0110}, {0b1011}};
    for (LevelCellData& cell : level.cellList) {
      if (templates_[cell.CellIndex].pipeCellType != CellType::Blank) continue;
      cell = Fit(CellType::Middle, {rng.Pick(kDecoyPipes)});
      // Set after Fit, whose result replaces the whole cell.
      cell.Redundant = true;
    }
  }

  // A cell's CellIndex is a position in this list, so the order must stay that of the templates
  // file.
  std::vector<CellTemplate> templates_;
};

std::string ReadData(const char* path) {
  return levels::ReadSourceAsset(std::string("pipes/") + path + ".json");
}

}  // namespace

void GenerateLevels(const levels::Options& options) {
  const Maker maker(ParseTemplates(ReadData(kTemplatesPath)));
  levels::Progress progress("pipes", std::end(kStages)[-1].from);
  std::set<std::string> solutions;
  int index = 0;
  for (const LevelGroup& group : ParseGroups(ReadData(kGroupsPath))) {
    for (int levelNo = 1; levelNo <= group.TotalLevel; ++levelNo, ++index) {
      // Seeding by the level's index keeps its draws independent of how many attempts earlier
      // levels took.
      Rng rng(options.seed, index);
      std::optional<Level> level;
      do {
        // The order of these tests matters. The board is recorded while still solved, since two
        // scrambles of one solution would look different. A board whose scramble fails stays
        // recorded, and a new one is grown.
        level = maker.TryLevel(index, rng);
      } while (!level || !solutions.insert(WriteLevel({.cellList = level->cellList})).second ||
               !maker.Scramble(*level, rng));
      levels::WriteAsset(options, "pipes/" + group.LevelPath(levelNo) + ".json", WriteLevel(*level));
      progress.Advance();
    }
  }
}

}  // namespace dozen::Plumber
