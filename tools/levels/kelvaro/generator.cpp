/*
 * Builds the ordered list of levels from two tables and writes it out as numbered JSON files. The
 * recipes are searched first, through `ParallelMap`, and each yields one level from repeated calls
 * of `MakePuzzle`. The drawn lessons are then parsed by `Sketch` and inserted at the places their
 * enum values name, which moves the searched levels behind them back. Numbers are given only to
 * the finished list, so a level's number depends on both tables and not on its row in `kRecipes`
 * alone. A recipe that no search can meet ends in an exception, not in a gap.
 */
#include "tools/levels/kelvaro/generator.h"

#include <fmt/core.h>

#include <map>

#include "games/kelvaro/rules/design.h"
#include "tools/levels/common/parallel.h"
#include "tools/levels/kelvaro/puzzle_maker.h"
#include "tools/levels/kelvaro/sketch.h"

namespace dozen::Kelvaro {
namespace {

// An upper limit, not a fixed cost: the first search that meets the recipe ends the loop.
constexpr int kSearchesPerLevel = 60;

// clang-format off
/// The level that introduces an idea shows it as plainly as can be, and so is drawn by hand.
const std::map<Lesson, std::string_view> kLessons{
    {Lesson::Moving,            ".  .  .  /"
                               " a> .  a* /"
                               " .  .  ."},
    {Lesson::Colors,            "a> .  a* /"
                               " .  .  .  /"
                               " .  b* b<"},
    {Lesson::Pushing,           ".  .  b* .  /"
                               " a> b^ a* .  /"
                               " .  .  .  ."},
    {Lesson::Groups,            "a> .  a* .  /"
                               " .  b* .  b< /"
                               " a> .  a* ."},
    {Lesson::BlockedCells,      "a> .  .  .  a* /"
                               " a> .  a* #  .  /"
                               " a> a* #  .  ."},
    {Lesson::DirectionChangers, "c> .  .  v  /"
                               " .  .  .  .  /"
                               " .  .  .  c*"},
    {Lesson::ColorChangers,     "a> .  b~ v  /"
                               " .  .  .  .  /"
                               " .  .  b* <"},
    {Lesson::Teleports,         "d> .  1  #  d* /"
                               " #  #  #  #  .  /"
                               " 1  .  .  .  ^"},
};

/// The other levels, in order: first practice for each lesson, then ever more of the ideas together.
/// A blocked cell matters only by holding part of a group back, so it comes with two squares of one colour.
constexpr Recipe kRecipes[] = {
    {4, 4, 4, "a> b>"},
    {4, 4, 4, "a> a> b>"},
    {5, 4, 4, "b> b> c> #"},
    {5, 4, 4, "a> b> >"},
    {6, 4, 4, "c> d> > >"},
    {6, 4, 4, "a> c> b~"},
    {7, 4, 4, "b> d> d~ >"},
    {7, 4, 4, "a> b> 1 1"},
    {8, 4, 4, "c> d> 1 1 >"},
    {8, 4, 4, "a> b> c>"},
    {9, 4, 4, "a> a> b> > #"},
    {9, 4, 4, "b> c> a~ > >"},
    // Level 21.
    {10, 5, 5, "a> b> c>"},
    {10, 4, 5, "d> d> b> 1 1"},
    {11, 4, 4, "a> c> > > >"},
    {11, 5, 5, "b> b> c> # # >"},
    {12, 4, 5, "a> d> b~ 1 1 >"},
    {12, 5, 5, "a> b> c> d>"},
    {13, 5, 5, "a> a> c> c> > #"},
    {13, 5, 5, "b> d> 1 1 2 2"},
    {14, 5, 5, "a> b> c> b~ >"},
    {14, 4, 5, "c> d> > > >"},
    // Level 31.
    {15, 5, 5, "a> b> d> 1 1"},
    {15, 5, 5, "a> a> b> > > #"},
    {16, 5, 5, "b> c> a~ d~ > >"},
    {16, 5, 5, "a> c> d> > >"},
    {17, 5, 5, "b> b> d> 1 1 > #"},
    {17, 5, 6, "a> b> c> d> >"},
    {18, 5, 5, "a> c> b~ 1 1 > >"},
    {18, 5, 5, "d> d> c> c> > > #"},
    {19, 5, 6, "a> b> 1 1 2 2 >"},
    {19, 5, 5, "a> b> d> d~ > >"},
    // Level 41.
    {20, 6, 6, "a> a> b> c> > > #"},
    {20, 5, 5, "c> c> d> 1 1 > >"},
    {21, 5, 6, "a> a> b> c~ > > #"},
    {21, 6, 6, "b> c> d> 1 1 >"},
    {22, 5, 5, "a> b> c> > > >"},
    {22, 6, 6, "a> a> d> d> 1 1 > #"},
    {23, 5, 6, "b> c> a~ 1 1 2 2 >"},
    {23, 6, 6, "a> b> b> a~ > > #"},
    {24, 6, 6, "a> b> c> d> > >"},
    {24, 5, 6, "b> b> c> d~ 1 1 > >"},
    // Level 51.
    {25, 6, 6, "a> a> b> b> > > # #"},
    {25, 6, 6, "a> c> d> 1 1 2 2 >"},
    {26, 6, 6, "a> b> c> d~ b~ > > >"},
    {27, 6, 6, "c> c> a> 1 1 > > # #"},
    {28, 6, 6, "a> b> d> c~ 1 1 > >"},
    {29, 6, 6, "a> a> b> c> > > > #"},
    {30, 6, 6, "b> b> d> a~ 1 1 2 2 > #"},
    {31, 6, 6, "a> a> c> c> b~ 1 1 > > #"},
    {32, 6, 6, "a> b> b> d~ 1 1 > > > #"},
    {35, 6, 6, "a> a> b> c> d~ 1 1 2 2 > > #"},
};
// clang-format on

LevelData Search(const Recipe& recipe, levels::Rng& rng) {
  for (int search = 0; search < kSearchesPerLevel; ++search) {
    // Each call shuffles the objects anew and goes on with the same `rng`, so a retry starts from
    // another arrangement instead of repeating the failed one.
    if (const std::optional<LevelData> level = MakePuzzle(recipe, rng)) return *level;
  }
  // The message names the taps and objects because these are what to change in `kRecipes` when a
  // seed finds nothing.
  throw std::runtime_error(
      fmt::format("this seed makes no level of {} taps from {}", recipe.taps, recipe.objects));
}

}  // namespace

void GenerateLevels(const levels::Options& options) {
  // The lambda reads only the constant table and the `rng` it is handed, so the searches share no
  // state that they could change.
  std::vector<LevelData> all =
      levels::ParallelMap(options, "kelvaro", std::size(kRecipes),
                          [](int index, levels::Rng& rng) { return Search(kRecipes[index], rng); });
  // A lesson's enum value is its final level number, counted from one: value 5 goes in at index 4
  // and becomes level 5. This holds because the map runs through its keys in rising order, so a
  // later insertion lands behind the earlier ones and never shifts them. In another order, a
  // lesson already in place could be pushed back.
  for (const auto& [lesson, drawing] : kLessons)
    all.insert(all.begin() + static_cast<int>(lesson) - 1, Sketch(drawing));

  int number = 0;
  // The number goes into the level's data and into its file name, so both must come from the same
  // counter. It is raised before use and padded to two digits, which makes the first file
  // Level01.json.
  for (LevelData& level : all) {
    level.levelNumber = ++number;
    levels::WriteAsset(options, fmt::format("kelvaro/Levels/Level{:02}.json", number), WriteLevel(level));
  }
}

}  // namespace dozen::Kelvaro
