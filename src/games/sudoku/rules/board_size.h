// The three sizes of board. Cells are counted from 0, row by row from the top left.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace dozen::Sudoku {

enum class GameType { None, Sudoku_Four, Sudoku_Six, Sudoku_Nine };

/// The cells of one row, column or box.
using Unit = std::vector<int>;

struct BoardSize {
  GameType type;
  /// The type's name, with which the size's preference keys begin.
  std::string_view name;
  /// The resource path of its levels.
  std::string_view levelFile;
  int side;
  int boxRows, boxColumns;
  /// Whether its levels come with their solution, which the hint needs.
  bool hasSolution;
  /// The answer to the first cell of level 1.
  int tutorialDigit;

  int CellCount() const { return side * side; }
  int BoxesAcross() const { return side / boxColumns; }
  /// Boxes are counted as cells are.
  int BoxOf(int cell) const { return cell / side / boxRows * BoxesAcross() + cell % side / boxColumns; }
  /// The rows, then the columns, then the boxes.
  std::vector<Unit> Units() const;
};

inline constexpr std::array<BoardSize, 3> kBoardSizes{{
    {GameType::Sudoku_Four, "Sudoku_Four", "Json/sudoku_four", 4, 2, 2, false, 2},
    {GameType::Sudoku_Six, "Sudoku_Six", "Json/sudoku_six", 6, 2, 3, true, 3},
    {GameType::Sudoku_Nine, "Sudoku_Nine", "Json/sudoku_nine", 9, 3, 3, true, 5},
}};

/// The entry for `type` in a table that has one for each size. Throws for `GameType::None`.
constexpr auto& ForSize(auto& table, GameType type) { return table.at(static_cast<std::size_t>(type) - 1); }

constexpr const BoardSize& SizeOf(GameType type) { return ForSize(kBoardSizes, type); }

}  // namespace dozen::Sudoku
