// The well: the pieces that have landed in it and the one that is falling.
#pragma once

#include <optional>
#include <vector>

#include "games/stackwell/rules/shape.h"

namespace dozen::Stackwell {

inline constexpr int kColumns = 10, kRows = 20;
inline constexpr int kRowPoints = 100;

class GridManager {
 public:
  /// Oldest first.
  const std::vector<StackwellShape>& Landed() const { return landed_; }
  const std::optional<StackwellShape>& currentShape() const { return current_; }

  /// Between the walls, above the floor and clear of the landed blocks. Above the well there is always room.
  bool IsValidGridPosition(const StackwellShape& shape) const;

  // Each returns false, and changes nothing, where the place is not valid or no piece is falling.

  /// Makes `shape` the falling piece.
  bool Enter(StackwellShape shape);
  bool AddLanded(StackwellShape shape);
  bool Move(glm::ivec2 by);
  /// There is no kick off a wall.
  bool Turn(bool positive);

  /// The falling piece stays where it is.
  void Land();

  bool IsRowFull(int y) const;
  std::optional<int> LowestFullRow() const;
  /// Takes the row's blocks away, and moves the well's rows above it down.
  void DeleteRow(int y);
  void ClearBoard();

 private:
  bool IsTaken(glm::ivec2 cell) const;
  bool Become(StackwellShape shape);
  void Number(StackwellShape& shape);

  std::vector<StackwellShape> landed_;
  std::optional<StackwellShape> current_;
  int lastBlockId_ = 0;
};

}  // namespace dozen::Stackwell
