/*
 * Keeps the board's rotations and works out where the paint goes. After a turn the colours are
 * cleared and poured again from the start cells, so they never depend on earlier rotations.
 * FillColor follows one colour from cell to cell, and the win check reads what it leaves behind.
 */
#include "games/pipes/rules/network.h"

#include <algorithm>

namespace dozen::Plumber {

bool Cell::HasSide(Side side) const {
  return std::ranges::any_of(form.pipes, [&](Pipe pipe) { return pipe.Turned(RotationValue).Has(side); });
}

bool Cell::HasAnyColor() const {
  return std::ranges::any_of(fillColor, [](Colors colors) { return colors.any(); });
}

bool Cell::IsInRighRotation() const {
  const int off = RotationValue - data.RightRotationValue;
  // Zero is tested apart because a remainder by zero is undefined; it then demands the exact
  // rotation. A negative difference works too: with a delta of 2, rotation 1 against 3 gives -2 %
  // 2 = 0, which is right.
  return form.correctRotateDelta == 0 ? off == 0 : off % form.correctRotateDelta == 0;
}

PipeColor Cell::ColorOf(std::size_t pipe) const {
  return Type() == CellType::Middle ? MixPipeColor(fillColor[pipe]) : data.DefaultColor;
}

Network::Network(const Level& level, const std::vector<CellTemplate>& templates)
    : size_(level.column, level.row) {
  // Each cell holds its own copy of its template. An index outside the templates makes at() throw.
  for (const LevelCellData& data : level.cellList)
    cells_.push_back({templates.at(data.CellIndex), data, data.CurrentRotationValue});
  RecursivePipeColors();
}

void Network::SetRotation(int index, int rotation) {
  if (cells_.at(index).IsHint) return;
  // Keeps the low two bits, so 4 becomes 0 and -1 becomes 3.
  cells_[index].RotationValue = rotation & 3;
  RecursivePipeColors();
}

void Network::Fix(int index) {
  // The turn has to come before the lock, since SetRotation ignores a locked cell.
  SetRotation(index, cells_.at(index).data.RightRotationValue);
  cells_[index].IsHint = true;
}

std::vector<int> Network::WrongCells() const {
  std::vector<int> wrong;
  for (int index = 0; index < std::ssize(cells_); ++index) {
    const Cell& cell = cells_[index];
    if (cell.Type() != CellType::Blank && !cell.IsHint && !cell.data.Redundant && !cell.IsInRighRotation())
      wrong.push_back(index);
  }
  return wrong;
}

std::optional<int> Network::NeighbourOf(int index, Side side) const {
  const glm::ivec2 at = glm::ivec2(index % size_.x, index / size_.x) + StepTo(side);
  if (at.x < 0 || at.x >= size_.x || at.y < 0 || at.y >= size_.y) return {};
  return at.x + at.y * size_.x;
}

void Network::RecursivePipeColors() {
  for (Cell& cell : cells_) cell.fillColor.assign(cell.form.pipes.size(), {});
  for (int index = 0; index < std::ssize(cells_); ++index) {
    const Cell& cell = cells_[index];
    if (cell.Type() != CellType::Start || cell.data.DefaultColor == PipeColor::None) continue;
    for (const Side side : kSides) {
      // Only a start cell's first pipe pours.
      if (cell.PipeAt(0).Has(side)) FillColor(cell.data.DefaultColor, index, side);
    }
  }
}

void Network::FillColor(PipeColor color, int source, Side sourceSide) {
  const std::optional<int> index = NeighbourOf(source, sourceSide);
  // Paint stops at the edge of the board and never enters a start cell.
  if (!index || cells_[*index].Type() == CellType::Start) return;
  Cell& cell = cells_[*index];
  const Side entry = Opposite(sourceSide);
  for (std::size_t i = 0; i < cell.form.pipes.size(); ++i) {
    const Pipe pipe = cell.PipeAt(i);
    if (!pipe.Has(entry)) continue;
    // This colour has been here already. Stopping is what ends the recursion when pipes form a
    // loop.
    if (cell.fillColor[i][static_cast<int>(color)]) return;
    cell.fillColor[i][static_cast<int>(color)] = true;
    for (const Side side : kSides) {
      if (side != entry && pipe.Has(side)) FillColor(color, *index, side);
    }
  }
}

bool Network::IsGameOver() const {
  for (int index = 0; index < std::ssize(cells_); ++index) {
    const Cell& cell = cells_[index];
    if (cell.Type() == CellType::End && !cell.IsSatisfied()) return false;
    for (std::size_t i = 0; i < cell.form.pipes.size(); ++i) {
      for (const Side side : kSides) {
        // Start and end cells count with their own colour, filled or not, so an unconnected start
        // blocks the win. Pipes without colour may stay open.
        if (cell.ColorOf(i) == PipeColor::None || !cell.PipeAt(i).Has(side)) continue;
        const std::optional<int> neighbour = NeighbourOf(index, side);
        // The neighbour only needs some pipe that faces back; its colour is not compared.
        if (!neighbour || !cells_[*neighbour].HasSide(Opposite(side))) return false;
      }
    }
  }
  // An empty board is not a win.
  return !cells_.empty();
}

}  // namespace dozen::Plumber
