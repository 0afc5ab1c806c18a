// The numbered grid on which a figure's points lie.
#pragma once

#include <glm/vec2.hpp>

namespace dozen::OneLine {

/// A row holds ten numbers. Its last one, the multiple of ten, lies at its left end, in column 0.
class GridManager {
 public:
  static constexpr int kColumns = 10;

  static constexpr GridManager GetGridManger() { return {}; }

  static constexpr int Column(int gridNum) { return gridNum % kColumns; }
  /// Counted from the top.
  static constexpr int Row(int gridNum) { return (gridNum - 1) / kColumns; }
  static constexpr int NumberAt(int column, int row) {
    return row * kColumns + (column == 0 ? kColumns : column);
  }

  /// In scene units. Column 4 is the middle of the screen.
  static glm::vec2 GetPosForGrid(int gridNum) {
    return {(Column(gridNum) - 4) * kColumnPitch, kTop - Row(gridNum) * kRowPitch};
  }

 private:
  static constexpr float kColumnPitch = 2.f / 3, kRowPitch = 0.7f * kColumnPitch, kTop = 3.7f;
};

}  // namespace dozen::OneLine
