/*
 * Decides whether a region that the player has drawn satisfies its clue, which is a number or a
 * small icon. The cells become a pattern, and a number is compared with what checkContinuous
 * returns for it. For an icon the region must match one of the shapes that getSpecialAsk lists,
 * and if the icon has a marked item, the surroundings of the clue's cell must match those of the
 * mark as well.
 */
#include "games/shikaku/rules/clue.h"

#include <algorithm>
#include <optional>

namespace dozen::shikaku {
namespace {

// A region shaped like `alternative` also passes for this icon. It holds one way only, so the
// reverse needs an entry of its own, and the icon is compared with its position in the grid:
// "110/011/000" and "000/110/011" are two entries.
struct NearShape {
  std::string_view icon, alternative;
};

// clang-format off
constexpr NearShape kNearShapes[] = {
    // A step with a middle, and the same step without one.
    {"110/010/011", "110/011"},     {"011/010/110", "011/110"},
    {"001/111/100", "01/11/10"},    {"100/111/001", "10/11/01"},
    // The other way round.
    {"110/011/000", "110/010/011"}, {"000/110/011", "110/010/011"},
    {"100/110/010", "100/111/001"}, {"010/011/001", "100/111/001"},
    {"011/110/000", "011/010/110"}, {"000/011/110", "011/010/110"},
    {"001/011/010", "001/111/100"}, {"010/110/100", "001/111/100"},
    // A U with either arm the longer.
    {"101/101/111", "100/101/111"}, {"101/101/111", "001/101/111"},
    {"111/100/111", "110/100/111"}, {"111/100/111", "111/100/110"},
    {"111/101/101", "111/101/001"}, {"111/101/101", "111/101/100"},
    {"111/001/111", "011/001/111"}, {"111/001/111", "111/001/011"},
};
// clang-format on

Icon WithoutMark(Icon icon) {
  // The mark sits on a filled item, so for the shape it counts as filled.
  std::ranges::replace(icon, kMarkedItem, kFilledItem);
  return icon;
}

Pattern OutlineOf(const Icon& icon) {
  const Icon plain = WithoutMark(icon);
  Pattern rows;
  for (auto row = plain.begin(); row != plain.end(); row += kIconSide)
    rows.emplace_back(row, row + kIconSide);
  return rows;
}

/// Of several, the first in the highest row that has one.
std::optional<Cell> MarkOf(const Icon& icon) {
  for (int y = kIconSide - 1; y >= 0; --y) {
    for (int x = 0; x < kIconSide; ++x) {
      if (icon[y * kIconSide + x] == kMarkedItem) return Cell{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

Icon ParseIcon(std::string_view rows) {
  Icon icon{};
  std::size_t item = 0;
  for (const char digit : rows) {
    // "110/010/011" fills the nine items in reading order, without the slashes. Items that the
    // text does not reach stay 0.
    if (digit != '/') icon.at(item++) = digit - '0';
  }
  return icon;
}

std::vector<Pattern> getSpecialAsk(const Icon& icon) {
  // The icon's own shape is always a candidate, so an icon with no entry in the table still gives
  // a list of one.
  std::vector<Pattern> candidates{NormalForm(OutlineOf(icon), ZeroRows::Drop)};
  const Icon plain = WithoutMark(icon);
  for (const NearShape& near : kNearShapes) {
    // An icon may have several entries, so the search goes on after a match: "101/101/111" adds
    // two alternatives.
    if (ParseIcon(near.icon) == plain) candidates.push_back(ParsePattern(near.alternative));
  }
  return candidates;
}

bool HasShape(const Pattern& region, const Icon& icon) {
  const Pattern form = NormalForm(region, ZeroRows::Keep);
  // The candidates from the table are used as they are written, so an alternative must already be
  // in normal form to equal a region.
  return std::ranges::count(getSpecialAsk(icon), form) > 0 && checkContinuous(form) != kNotConnected;
}

bool PassesNeighbourTest(const Pattern& region, Cell clueCell, const Icon& icon) {
  const std::optional<Cell> mark = MarkOf(icon);
  // Without a mark the icon says nothing about where in the region the clue lies.
  if (!mark) return true;
  const Pattern outline = OutlineOf(icon);
  return std::ranges::all_of(kSteps, [&](Cell step) {
    // Where the step leaves the region's pattern, it must leave the icon's grid too; an empty item
    // inside the grid is no match. A mark at the left edge thus goes with a clue at the left edge.
    if (!IsInside(region, clueCell + step)) return !IsInside(outline, *mark + step);
    return IsFilled(region, clueCell + step) == IsFilled(outline, *mark + step);
  });
}

bool Satisfies(const std::vector<Cell>& cells, Cell clueCell, const Clue& clue) {
  const Pattern region = PatternOf(cells);
  const Icon* icon = std::get_if<Icon>(&clue);
  if (!icon) return checkContinuous(region) == std::get<int>(clue);
  // The region's pattern starts at its own corner, so the clue's cell is moved to match: with the
  // corner at (2, 3), a clue at (3, 5) becomes (1, 2).
  return HasShape(region, *icon) && PassesNeighbourTest(region, clueCell - CornerOf(cells), *icon);
}

}  // namespace dozen::shikaku
