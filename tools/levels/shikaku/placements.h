// Every region that satisfies a clue, on a board of up to 8 by 8 cells.
#pragma once

#include <cstdint>
#include <map>

#include "games/shikaku/rules/clue.h"

namespace dozen::shikaku {

/// A set of cells, one bit for each.
using Mask = std::uint64_t;
inline constexpr int kMaskSide = 8;

inline int BitOf(Cell cell) { return cell.y * kMaskSide + cell.x; }
inline Mask MaskOf(Cell cell) { return Mask{1} << BitOf(cell); }
Mask BoardMask(int width, int height);
std::vector<Cell> CellsOf(Mask mask);
/// The cells next to those of `mask`, and not among them.
Mask Around(Mask mask);

/// The families of icons that the levels use, in the order in which the player meets them.
enum class Shape { Bar, Corner, Block, Tee, Cup, Cross, Step };

/// Takes a second or so to make; it can then be shared between threads.
class Placements {
 public:
  static constexpr int kLargestNumber = 9;

  Placements();

  /// In rising order. The clue is a number up to `kLargestNumber`, or one of the icons below.
  const std::vector<Mask>& Of(const Clue& clue, Cell clueCell) const {
    return byClue_.at(clue)[BitOf(clueCell)];
  }
  /// A family's icons: turned every way, and with the mark on every cell.
  const std::vector<Icon>& IconsOf(Shape shape) const { return icons_.at(shape); }

 private:
  void AddNumbers();
  void AddShape(Shape shape, const Icon& plain);

  std::map<Clue, std::array<std::vector<Mask>, kMaskSide * kMaskSide>> byClue_;
  std::map<Shape, std::vector<Icon>> icons_;
};

}  // namespace dozen::shikaku
