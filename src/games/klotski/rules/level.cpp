/*
 * Turns level files into checked layouts and back. Reading goes from JSON members to text, from
 * the board text to cells, and from cells to bars that grow around their keys. Each bar is then
 * placed on the layout only if it passes the checks. Writing paints the bars into a grid and joins
 * its rows with the same separator. Problems found while parsing are thrown as `MalformedLevel`.
 */
#include "games/klotski/rules/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

namespace dozen::Klotski {
namespace {

// A key cannot contain this character, because rows are split at it before words are read.
constexpr char kRowSeparator = '.';
constexpr std::string_view kEmptyCell = "-";

struct Cell {
  std::string key;
  glm::ivec2 pos;
};

/// The occupied cells in reading order.
std::vector<Cell> ReadCells(std::string_view boardText) {
  std::vector<Cell> cells;
  // The text starts with the top row, whose y is the number of separators: three dots make four
  // rows, from y 3 down to 0.
  int y = static_cast<int>(std::ranges::count(boardText, kRowSeparator));
  std::istringstream rows{std::string(boardText)};
  for (std::string row; std::getline(rows, row, kRowSeparator); --y) {
    std::istringstream words(row);
    int x = 0;
    for (std::string word; words >> word; ++x) {
      if (word != kEmptyCell) cells.push_back({word, {x, y}});
    }
  }
  return cells;
}

std::string BoardText(const Layout& layout) {
  // The grid holds views, not copies, of the keys in `layout`, which outlives it.
  std::vector grid(layout.matrix, std::vector(layout.matrix, kEmptyCell));
  for (const BarInfo& bar : layout.bars) {
    // `at` throws for a bar that reaches off the board, so a layout has to be valid before it is
    // written.
    for (int y = bar.pos.y; y < bar.pos.y + bar.size.y; ++y) {
      for (int x = bar.pos.x; x < bar.pos.x + bar.size.x; ++x) grid.at(y).at(x) = bar.key;
    }
  }
  std::vector<std::string> rows;
  for (int y = layout.matrix - 1; y >= 0; --y) rows.push_back(fmt::to_string(fmt::join(grid[y], " ")));
  return fmt::to_string(fmt::join(rows, fmt::format(" {} ", kRowSeparator)));
}

/// A member's value as text, so that 6 and "6" read alike.
std::string ReadText(const nlohmann::json& root, const char* name) {
  const auto member = root.find(name);
  if (member == root.end()) throw MalformedLevel(fmt::format("\"{}\" is missing", name));
  if (member->is_string()) return member->get<std::string>();
  if (member->is_number()) return member->dump();
  throw MalformedLevel(fmt::format("\"{}\" is neither a number nor a text", name));
}

int ReadInteger(const nlohmann::json& root, const char* name) {
  std::istringstream text(ReadText(root, name));
  int value = 0;
  char rest = 0;
  // The second read catches leftovers: "6x" and "6.5" both yield 6 and then fail, while trailing
  // blanks are skipped and pass.
  if (!(text >> value) || text >> rest) throw MalformedLevel(fmt::format("\"{}\" is not an integer", name));
  return value;
}

// Bars are added one by one, so each is checked against those placed before it, and every pair is
// compared once.
void Place(Layout& layout, const BarInfo& bar) {
  if (std::min(bar.size.x, bar.size.y) > 1) {
    throw MalformedLevel(fmt::format("bar \"{}\" is more than one cell thick", bar.key));
  }
  if (!HasRoomFor(layout, bar)) {
    throw MalformedLevel(fmt::format("bar \"{}\" lies off the board or across another bar", bar.key));
  }
  layout.bars.push_back(bar);
}

}  // namespace

std::string LevelPath(int world, int level) {
  return fmt::format("KlotskiLevels/world{}/level_{}", world, level);
}

Level ParseLevel(std::string_view json) {
  // With exceptions off, a syntax error gives a discarded value, which is not an object and so
  // fails the next test.
  const auto root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) throw MalformedLevel("the text is not a JSON object");

  Layout layout{.matrix = ReadInteger(root, "matrix")};
  if (layout.matrix < kMinMatrix || layout.matrix > kMaxMatrix) {
    throw MalformedLevel(
        fmt::format("\"matrix\" is {}, outside {} to {}", layout.matrix, kMinMatrix, kMaxMatrix));
  }
  for (const BarInfo& bar : Utils::GetBars(ReadText(root, "bars"))) Place(layout, bar);

  const auto red = std::ranges::find_if(layout.bars, &BarInfo::IsRed);
  if (red == layout.bars.end()) throw MalformedLevel("there is no red bar");
  if (!red->IsHorizontal()) throw MalformedLevel("the red bar is not horizontal");
  return {layout, ReadInteger(root, "move")};
}

std::string WriteLevel(const Level& level) {
  // The ordered type keeps the members in this order; the plain one would sort them by name.
  const nlohmann::ordered_json root{
      {"matrix", level.layout.matrix}, {"move", level.designMove}, {"bars", BoardText(level.layout)}};
  return root.dump(2) + '\n';
}

std::vector<BarInfo> Utils::GetBars(std::string_view boardText) {
  std::vector<BarInfo> bars;
  for (const Cell& cell : ReadCells(boardText)) {
    const auto bar = std::ranges::find(bars, cell.key, &BarInfo::key);
    if (bar == bars.end()) {
      // The size stays at its default of one cell until another cell with the same key turns up.
      bars.push_back({.key = cell.key, .pos = cell.pos});
      continue;
    }
    // `end` must be taken before `pos` moves, since it depends on the old place. A bar at (2, 3)
    // that meets (2, 2) keeps the end (3, 4), moves to (2, 2) and gets the size (1, 2).
    const glm::ivec2 end = glm::max(bar->pos + bar->size, cell.pos + 1);
    bar->pos = glm::min(bar->pos, cell.pos);
    bar->size = end - bar->pos;
  }
  return bars;
}

}  // namespace dozen::Klotski
