/*
 * Solves a puzzle with pencil marks: a Sheet keeps the digits written so far and, for each empty
 * cell, the set of digits still possible. Solve tries the techniques from the easiest up and
 * starts again at the easiest after each success, so the hardest one it had to use rates the
 * puzzle. Writing a digit strikes it from its row, column and box. The techniques from
 * LockedCandidates on only rub out marks, until an easier one can write again.
 */
#include "tools/levels/sudoku/solver.h"

#include <algorithm>
#include <bit>
#include <span>

namespace dozen::Sudoku {
namespace {

constexpr int kLargestSide = kBoardSizes.back().side;

/// A set of digits or of places, one bit each.
using Bits = unsigned;

constexpr Bits BitOf(int digit) { return 1u << (digit - 1); }

/// A digit that a cell may hold.
struct Option {
  int cell, digit;
};

/// A board with full pencil marks. Each technique returns whether it got anywhere.
class Sheet {
 public:
  // Every cell starts with all its marks, 511 for a side of 9. The givens go through Write, so
  // they strike out marks just as solved digits do.
  Sheet(const BoardSize& size, const Digits& topic)
      : size_(size),
        units_(size.Units()),
        digits_(topic.size()),
        marks_(topic.size(), (1u << size.side) - 1) {
    for (int cell = 0; cell < size.CellCount(); ++cell) {
      if (topic[cell] != 0) Write({cell, topic[cell]});
    }
  }

  const Digits& digits() const { return digits_; }
  bool IsFull() const { return std::ranges::count(digits_, 0) == 0; }
  /// Whether the givens contradict one another.
  bool IsBroken() const { return broken_; }

  bool Apply(Technique technique) {
    switch (technique) {
      case Technique::LastCell: return LastCell();
      case Technique::SingleInBox: return SinglePlace(Boxes());
      case Technique::SingleInLine: return SinglePlace(Lines());
      case Technique::SingleCandidate: return SingleCandidate();
      case Technique::LockedCandidates: return LockedCandidates();
      case Technique::Pairs: return Subsets(2);
      case Technique::TriplesAndWings: return Subsets(3) || Wings();
    }
    return false;
  }

 private:
  // Counts on Units() giving the rows first, then the columns, then the boxes; Write picks its
  // three units by the same order.
  std::span<const Unit> Lines() const { return std::span(units_).first(2 * size_.side); }
  std::span<const Unit> Boxes() const { return std::span(units_).last(size_.side); }
  bool Allows(Option option) const { return marks_[option.cell] & BitOf(option.digit); }

  /// True if the mark was there.
  bool RubOut(Option option) {
    const bool wasThere = Allows(option);
    marks_[option.cell] &= ~BitOf(option.digit);
    return wasThere;
  }

  void Write(Option option) {
    const auto [cell, digit] = option;
    const int side = size_.side;
    // Only givens can trip this, since a digit that a technique writes is taken from the marks of
    // its cell.
    broken_ |= !Allows(option);
    digits_[cell] = digit;
    // A filled cell keeps no marks, so searches through the marks pass over it.
    marks_[cell] = 0;
    for (const int unit : {cell / side, side + cell % side, 2 * side + size_.BoxOf(cell)}) {
      for (const int mate : units_[unit]) RubOut({mate, digit});
    }
  }

  bool WriteIfSingle(int cell) {
    const Bits marks = marks_[cell];
    if (marks == 0 || std::popcount(marks) > 1) return false;
    Write({cell, std::countr_zero(marks) + 1});
    return true;
  }

  bool LastCell() {
    const auto isEmpty = [this](int cell) { return digits_[cell] == 0; };
    return std::ranges::any_of(units_, [&](const Unit& unit) {
      return std::ranges::count_if(unit, isEmpty) == 1 && WriteIfSingle(*std::ranges::find_if(unit, isEmpty));
    });
  }

  bool SinglePlace(std::span<const Unit> units) {
    for (const Unit& unit : units) {
      // `once` gathers the digits seen in some cell, `again` those seen in a second one. With the
      // marks {1,2}, {2,3} and {2}, `again` is {2}, so 1 goes into the first cell.
      Bits once = 0, again = 0;
      for (const int cell : unit) {
        again |= once & marks_[cell];
        once |= marks_[cell];
      }
      for (const int cell : unit) {
        if (const Bits only = marks_[cell] & ~again) {
          Write({cell, std::countr_zero(only) + 1});
          return true;
        }
      }
    }
    return false;
  }

  bool SingleCandidate() {
    for (int cell = 0; cell < size_.CellCount(); ++cell) {
      if (WriteIfSingle(cell)) return true;
    }
    return false;
  }

  /// A digit that `home` can hold only where it crosses `other` has no place in the rest of `other`.
  bool Lock(const Unit& home, const Unit& other) {
    Bits shared = 0, elsewhere = 0;
    for (const int cell : home)
      (std::ranges::binary_search(other, cell) ? shared : elsewhere) |= marks_[cell];
    // If all the 5s of a box stand on one row, 5 is in `shared` but not in `elsewhere`, and leaves
    // the row's other cells. Units that do not cross share nothing, so nothing is locked. The
    // binary searches need each unit's cells in ascending order.
    const Bits locked = shared & ~elsewhere;
    bool progress = false;
    for (const int cell : other) {
      if (!(marks_[cell] & locked) || std::ranges::binary_search(home, cell)) continue;
      marks_[cell] &= ~locked;
      progress = true;
    }
    return progress;
  }

  bool LockedCandidates() {
    for (const Unit& box : Boxes()) {
      for (const Unit& line : Lines()) {
        if (Lock(box, line) || Lock(line, box)) return true;
      }
    }
    return false;
  }

  /// `at(i, j)` is a square table of options, of which each row and each column comes true once. When `count`
  /// rows have only `count` columns between them, no other row can have those.
  bool Confine(int count, auto at) {
    std::array<Bits, kLargestSide> columnsOf{};
    Bits narrowRows = 0;
    for (int i = 0; i < size_.side; ++i) {
      for (int j = 0; j < size_.side; ++j) columnsOf[i] |= Bits{Allows(at(i, j))} << j;
      if (columnsOf[i] != 0 && std::popcount(columnsOf[i]) <= count) narrowRows |= 1u << i;
    }

    bool progress = false;
    // Steps down through every subset of the narrow rows: from 1011 in binary to 1010, 1001, 1000,
    // 0011, 0010 and 0001.
    for (Bits rows = narrowRows; rows != 0 && !progress; rows = (rows - 1) & narrowRows) {
      if (std::popcount(rows) != count) continue;
      Bits columns = 0;
      for (int i = 0; i < size_.side; ++i) columns |= rows >> i & 1 ? columnsOf[i] : 0;
      if (std::popcount(columns) != count) continue;
      for (int i = 0; i < size_.side; ++i) {
        for (int j = 0; j < size_.side; ++j) {
          if (!(rows >> i & 1) && columns >> j & 1) progress |= RubOut(at(i, j));
        }
      }
    }
    return progress;
  }

  /// The same for the table's rows and for its columns.
  bool ConfineEitherWay(int count, auto at) {
    return Confine(count, at) || Confine(count, [&](int i, int j) { return at(j, i); });
  }

  bool Subsets(int count) {
    return std::ranges::any_of(units_, [&](const Unit& unit) {
      // Rows are cells and columns are digits: two cells with only 2 and 5 clear both from the
      // rest of the unit. Turned round, two digits with only two places clear all other digits
      // from those places.
      return ConfineEitherWay(count, [&](int place, int digit) { return Option{unit[place], digit + 1}; });
    });
  }

  bool Wings() {
    for (int digit = 1; digit <= size_.side; ++digit) {
      if (ConfineEitherWay(2, [&](int row, int column) { return Option{row * size_.side + column, digit}; }))
        return true;
    }
    return false;
  }

  const BoardSize& size_;
  std::vector<Unit> units_;
  Digits digits_;
  std::vector<Bits> marks_;
  bool broken_ = false;
};

}  // namespace

std::optional<Reasoning> Solve(const BoardSize& size, const Digits& topic, Technique limit) {
  Sheet sheet(size, topic);
  if (sheet.IsBroken()) return std::nullopt;
  Technique hardest = Technique::LastCell;
  // Each pass writes a digit or removes a mark, so the loop ends. A topic that is already full
  // comes back with LastCell as its hardest.
  while (!sheet.IsFull()) {
    Technique technique = Technique::LastCell;
    while (!sheet.Apply(technique)) {
      // Stopping here also keeps the cast below from running past the last technique.
      if (technique == limit) return std::nullopt;
      technique = static_cast<Technique>(static_cast<int>(technique) + 1);
    }
    hardest = std::max(hardest, technique);
  }
  return Reasoning{sheet.digits(), hardest};
}

}  // namespace dozen::Sudoku
