// A board of pipes in play: turning its cells, the flow of the colours, and the win.
#pragma once

#include <optional>
#include <vector>

#include "games/pipes/rules/level.h"

namespace dozen::Plumber {

struct Cell {
  CellTemplate form;
  LevelCellData data;
  int RotationValue = 0;
  /// Fixed by a hint, so that it turns no more.
  bool IsHint = false;
  /// For each pipe.
  std::vector<Colors> fillColor;

  CellType Type() const { return form.pipeCellType; }
  Pipe PipeAt(std::size_t pipe) const { return form.pipes[pipe].Turned(RotationValue); }
  bool HasSide(Side side) const;
  bool HasAnyColor() const;
  bool IsInRighRotation() const;

  /// Start and end cells always show their own colour.
  PipeColor ColorOf(std::size_t pipe) const;
  /// Whether an end cell gets the colour that it needs.
  bool IsSatisfied() const { return MixPipeColor(fillColor.front()) == data.DefaultColor; }
};

/// Cells are counted row by row. The colours are brought up to date after every change.
class Network {
 public:
  Network() = default;
  Network(const Level& level, const std::vector<CellTemplate>& templates);

  const std::vector<Cell>& Cells() const { return cells_; }

  /// Does nothing to a cell that a hint has fixed. 4 is 0 again.
  void SetRotation(int index, int rotation);
  /// Turns a cell right and locks it.
  void Fix(int index);
  /// The cells that a hint could fix.
  std::vector<int> WrongCells() const;

  /// Every end cell has its colour, and no coloured pipe opens onto nothing.
  bool IsGameOver() const;

 private:
  std::optional<int> NeighbourOf(int index, Side side) const;
  void RecursivePipeColors();
  void FillColor(PipeColor color, int source, Side sourceSide);

  glm::ivec2 size_{0, 0};
  std::vector<Cell> cells_;
};

}  // namespace dozen::Plumber
