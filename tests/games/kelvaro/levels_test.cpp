/*
 * Checks the sixty level files by solving them. Each file is read from the source assets and
 * parsed, and the solver's shortest solution gives its length in taps. On that rest the order of
 * the levels, the lessons they presuppose and the need for their changers and teleports. A last
 * test asks the puzzle maker for a given length and has the same solver confirm it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "games/kelvaro/rules/design.h"
#include "tools/levels/common/source_assets.h"
#include "tools/levels/kelvaro/puzzle_maker.h"
#include "tools/levels/kelvaro/sketch.h"
#include "tools/levels/kelvaro/solver.h"

namespace dozen::Kelvaro {
namespace {

constexpr int kLevels = 60;

LevelData Load(int level) {
  return ParseLevel(levels::ReadSourceAsset(fmt::format("kelvaro/Levels/Level{:02}.json", level)));
}

// `value()` throws when there is no solution, so an unsolvable level fails its test here.
int TapsOf(const LevelData& level) { return static_cast<int>(Solve(Board(level)).value().size()); }

/// The lesson that a player needs before meeting `entry`.
std::optional<Lesson> LessonOf(const SquareBlocks& entry) {
  // This comes first because the block of a blocked cell says nothing: a member absent from the
  // file reads as `DirectionChanger`, the zero value.
  if (entry.cellType == CellType::Blocked) return Lesson::BlockedCells;
  if (entry.block == FieldObjectTypes::DirectionChanger) return Lesson::DirectionChangers;
  if (entry.block == FieldObjectTypes::ColorChanger) return Lesson::ColorChangers;
  if (entry.block == FieldObjectTypes::Teleport) return Lesson::Teleports;
  return std::nullopt;
}

TEST(Levels, AreDistinctAndRiseFromAFewTapsToOverTwenty) {
  std::set<std::string> seen;
  int previous = 0;
  for (int number = 1; number <= kLevels; ++number) {
    LevelData level = Load(number);
    // Zeroing the number after reading it lets two levels that differ in nothing else write the
    // same text, which `seen` then refuses.
    EXPECT_EQ(std::exchange(level.levelNumber, 0), number);
    EXPECT_TRUE(seen.insert(WriteLevel(level)).second) << number;
    const int taps = TapsOf(level);
    // `exchange` hands over the last count while storing the new one. Equal neighbours pass, but a
    // fall from 8 to 7 would not.
    EXPECT_GE(taps, std::exchange(previous, taps)) << number;
  }
  EXPECT_LE(TapsOf(Load(1)), 3);
  EXPECT_GE(previous, 20);
}

TEST(Levels, UseOnlyWhatWasTaughtAndNeedEveryChangerAndTeleport) {
  for (int number = 1; number <= kLevels; ++number) {
    const LevelData level = Load(number);
    for (int cell = 0; cell < std::ssize(level.levelSqs); ++cell) {
      const std::optional<Lesson> lesson = LessonOf(level.levelSqs[cell]);
      if (!lesson) continue;
      // The value of a `Lesson` is the number of the level that teaches it, so its element may
      // appear from that level on.
      EXPECT_LE(static_cast<int>(*lesson), number);
      EXPECT_TRUE(lesson == Lesson::BlockedCells || IsNeeded(level, cell))
          << "level " << number << ", cell " << cell;
    }
  }
}

TEST(Generator, MakesAPuzzleOfTheLengthAsked) {
  levels::Rng rng(7);
  EXPECT_EQ(TapsOf(MakePuzzle({6, 4, 4, "a> b> >"}, rng).value()), 6);
  // The square stands at the left edge and points left, so it can never reach its star.
  EXPECT_FALSE(Solve(Board(Sketch("a< . a*"))));
}

}  // namespace
}  // namespace dozen::Kelvaro
