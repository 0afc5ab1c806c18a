/*
 * Works out in advance, for each clue and each cell it may stand on, the regions that satisfy it
 * on a full 8 by 8 board. Numbers get theirs by growing pieces a cell at a time; icons get theirs
 * by stretching their normal forms and sliding the results over the board. Both fill the same
 * table, which is sorted at the end because lookups rely on rising order. Smaller boards are not
 * considered here, so the user of the table must drop regions that stick out.
 */
#include "tools/levels/shikaku/placements.h"

#include <algorithm>
#include <bit>
#include <set>

namespace dozen::shikaku {
namespace {

// Bits run along the rows, so a column is the same bit in each byte.
constexpr Mask kLeftColumn = 0x0101010101010101, kRightColumn = kLeftColumn << (kMaskSide - 1);

// A family needs one outline, as the constructor turns it. The step has two because no turn makes
// it into its mirror image.
constexpr std::pair<Shape, std::string_view> kOutlines[] = {
    {Shape::Bar, "000/111/000"},  {Shape::Corner, "111/100/100"}, {Shape::Block, "111/111/111"},
    {Shape::Tee, "111/010/010"},  {Shape::Cup, "111/101/101"},    {Shape::Cross, "010/111/010"},
    {Shape::Step, "110/010/011"}, {Shape::Step, "011/010/110"},
};

// A quarter turn anticlockwise: the top left cell is taken from the top right.
Icon Turned(const Icon& icon) {
  Icon turned{};
  for (int n = 0; n < std::ssize(icon); ++n) {
    turned[n] = icon[n % kIconSide * kIconSide + kIconSide - 1 - n / kIconSide];
  }
  return turned;
}

/// `patterns`, and all that can be made of them by repeating rows.
std::set<Pattern> WithRowsRepeated(std::set<Pattern> patterns) {
  // A work list: each new pattern is stretched in its turn, until none is new or the height
  // reaches the board's side. The set keeps a pattern that is reached in several ways from being
  // handled again.
  for (std::vector<Pattern> pending(patterns.begin(), patterns.end()); !pending.empty();) {
    const Pattern pattern = std::move(pending.back());
    pending.pop_back();
    for (int row = 0; row < std::ssize(pattern) && std::ssize(pattern) < kMaskSide; ++row) {
      Pattern taller = pattern;
      taller.insert(taller.begin() + row, pattern[row]);
      if (patterns.insert(taller).second) pending.push_back(std::move(taller));
    }
  }
  return patterns;
}

/// The normal form only ever drops repeated rows and columns, so repeating them finds all that it accepts.
std::vector<Pattern> PatternsOf(Shape shape, const Icon& icon) {
  std::set<Pattern> forms;
  // Only rows can be repeated, so the forms are turned on their side to have their columns
  // repeated, then turned back for their rows.
  for (const Pattern& form : getSpecialAsk(icon)) forms.insert(rotateList(form, true));
  if (shape == Shape::Block) forms = {ParsePattern("11/11")};  // Smaller than its own normal form.

  std::set<Pattern> widened;
  for (const Pattern& turned : WithRowsRepeated(forms)) widened.insert(rotateList(turned, false));
  std::vector<Pattern> accepted;
  for (const Pattern& pattern : WithRowsRepeated(widened)) {
    // Stretching can also give patterns that the rules do not accept for this icon, and these are
    // dropped.
    if (HasShape(pattern, icon)) accepted.push_back(pattern);
  }
  return accepted;
}

/// A bar has no mark: its icon has room beside it that a bar's own box lacks, so no clue cell would pass.
std::vector<Icon> Markings(Shape shape, const Icon& plain) {
  if (shape == Shape::Bar) return {plain};
  std::vector<Icon> icons;
  for (std::size_t n = 0; n < plain.size(); ++n) {
    // One icon for each filled cell, so the corner's outline of five cells gives five.
    if (plain[n] == kFilledItem) icons.emplace_back(plain)[n] = kMarkedItem;
  }
  return icons;
}

// Asks about all 64 cells, so it relies on IsFilled to answer for cells outside the pattern as
// well.
Mask FilledCells(const Pattern& pattern) {
  Mask mask = 0;
  for (const Cell cell : CellsOf(~Mask{0})) {
    if (IsFilled(pattern, cell)) mask |= MaskOf(cell);
  }
  return mask;
}

}  // namespace

Mask BoardMask(int width, int height) {
  Mask mask = 0;
  // For a width of 5 a row is 31, the five lowest bits, moved up by 8 for each row.
  for (int y = 0; y < height; ++y) mask |= ((Mask{1} << width) - 1) << (y * kMaskSide);
  return mask;
}

std::vector<Cell> CellsOf(Mask mask) {
  std::vector<Cell> cells;
  // Clears the lowest set bit each time, so the cells come row by row from the top, and none for
  // an empty mask.
  for (; mask; mask &= mask - 1) {
    const int bit = std::countr_zero(mask);
    cells.emplace_back(bit % kMaskSide, bit / kMaskSide);
  }
  return cells;
}

Mask Around(Mask mask) {
  // The edge columns are removed before the sideways shifts; otherwise the first cell of a row,
  // bit 8 say, would move to bit 7, the end of the row above. Vertical shifts simply fall off the
  // board.
  return ((mask & ~kLeftColumn) >> 1 | (mask & ~kRightColumn) << 1 | mask >> kMaskSide | mask << kMaskSide) &
         ~mask;
}

Placements::Placements() {
  AddNumbers();
  for (const auto& [shape, rows] : kOutlines) {
    const Icon first = ParseIcon(rows);
    Icon icon = first;
    // Stops when the icon looks as it did at first, so symmetrical ones are not added again: a bar
    // has two positions, a block or a cross one.
    do {
      AddShape(shape, icon);
      icon = Turned(icon);
    } while (icon != first);
  }
  for (auto& [clue, byCell] : byClue_) {
    // Maker::ClueFor finds pieces here by binary search, which needs this order.
    for (std::vector<Mask>& masks : byCell) std::ranges::sort(masks);
  }
}

void Placements::AddNumbers() {
  std::vector<Mask> pieces{0};
  for (int number = 1; number <= kLargestNumber; ++number) {
    std::vector<Mask> grown;
    for (const Mask piece : pieces) {
      // The empty piece that starts it all has no neighbours, so it may grow onto any cell.
      for (const Cell cell : CellsOf(piece ? Around(piece) : ~piece)) grown.push_back(piece | MaskOf(cell));
    }
    std::ranges::sort(grown);
    // The same piece is reached from several smaller ones, a pair of cells from either of its two,
    // and must be listed once.
    pieces.assign(grown.begin(), std::unique(grown.begin(), grown.end()));

    auto& byCell = byClue_[number];
    for (const Mask piece : pieces) {
      // A number may stand on any cell of its region, so the piece is listed under all of them.
      for (const Cell cell : CellsOf(piece)) byCell[BitOf(cell)].push_back(piece);
    }
  }
}

void Placements::AddShape(Shape shape, const Icon& plain) {
  const std::vector<Pattern> patterns = PatternsOf(shape, plain);
  for (const Icon& icon : Markings(shape, plain)) {
    icons_[shape].push_back(icon);
    auto& byCell = byClue_[icon];
    for (const Pattern& pattern : patterns) {
      const Mask piece = FilledCells(pattern);
      // The places for the pattern's top left corner that keep it on the board: a width of 3
      // leaves 8 + 1 - 3 = 6 columns. Within these the shift below cannot wrap round a row.
      const Mask corners = BoardMask(kMaskSide + 1 - pattern.front().size(), kMaskSide + 1 - pattern.size());
      for (const Cell cell : CellsOf(piece)) {
        // Tested once on the pattern itself, and the answer is used for every position.
        if (!PassesNeighbourTest(pattern, cell, icon)) continue;
        for (const Cell corner : CellsOf(corners))
          byCell[BitOf(corner + cell)].push_back(piece << BitOf(corner));
      }
    }
  }
}

}  // namespace dozen::shikaku
