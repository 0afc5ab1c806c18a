/*
 * Turns drawings made of words into level data, and sizes boards for the screen. `Sketch` splits a
 * drawing at white space, has `SketchCell` translate each word, and takes the dimensions and scale
 * from `EmptyLevel`. Letters and arrows are looked up by their place in a string, so those strings
 * must keep the order of the colour table and of the `Direction` enum.
 */
#include "tools/levels/kelvaro/sketch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "games/kelvaro/rules/design.h"

namespace dozen::Kelvaro {
namespace {

constexpr EditorSettingsInstaller kEditor;
constexpr Rgba kColors[] = {kEditor.color1, kEditor.color2, kEditor.color3, kEditor.color4};

std::size_t IndexOf(char letter, std::string_view letters) {
  const std::size_t index = letters.find(letter);
  if (index == std::string_view::npos)
    throw std::invalid_argument(std::string("no cell is drawn with ") + letter);
  return index;
}

// The place in the string is the enum's value: > is 0, < is 1, ^ is 2 and v is 3.
Direction DirectionOf(char arrow) { return static_cast<Direction>(IndexOf(arrow, "><^v")); }

}  // namespace

SquareBlocks SketchCell(std::string_view word) {
  using enum FieldObjectTypes;
  if (word == ".") return {};
  if (word == "#") return {.cellType = CellType::Blocked};
  if (word == "1") return {Teleport, kEditor.normalTeleport1};
  if (word == "2") return {Teleport, kEditor.normalTeleport2};
  // The other one-character words have returned by now, so this must be an arrow; anything else
  // throws in `IndexOf`.
  if (word.size() == 1) return {DirectionChanger, kEditor.dirChangerColor, DirectionOf(word[0])};

  const Rgba color = kColors[IndexOf(word.at(0), "abcd")];
  if (word[1] == '*') return {Star, color};
  if (word[1] == '~') return {ColorChanger, color};
  return {PushedSquare, color, DirectionOf(word[1])};
}

LevelData Sketch(std::string_view drawing) {
  std::vector<SquareBlocks> cells;
  std::istringstream words{std::string(drawing)};
  for (std::string word; words >> word;) {
    if (word != "/") cells.push_back(SketchCell(word));
  }
  // Slashes separate rows and do not end them, so the last row has none: two slashes and nine
  // cells make 3 rows of 3. Rows must be equally long, as only the total is divided.
  const int rows = static_cast<int>(std::ranges::count(drawing, '/')) + 1;
  LevelData level = EmptyLevel(rows, static_cast<int>(cells.size()) / rows);
  level.levelSqs = std::move(cells);
  return level;
}

LevelData EmptyLevel(int rows, int columns) {
  const int side = std::max(rows, columns);
  // Gaps keep their size and only cells shrink, so the gaps are taken off before dividing.
  // Rounding down to thousandths keeps the board from outgrowing the limit: 0.8376 becomes 0.837.
  const float fitting = (kMaxGridSide - kCellGap * (side - 1)) / (side * kCellWidth);
  return {.rows = rows,
          .columns = columns,
          .scaleCoeff = std::min(1.f, std::floor(fitting * 1000) / 1000),
          .levelSqs = std::vector<SquareBlocks>(rows * columns)};
}

}  // namespace dozen::Kelvaro
