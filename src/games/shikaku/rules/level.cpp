/*
 * Turns a level's JSON into a Level and back, and plans the stroke that paints a solution.
 * ParseLevel reads the sizes first, since ReadRegion checks cells and numbers against them, and
 * adds regions one at a time, so that a new clue cell can be compared with those before it. A
 * missing field surfaces as a JSON exception, which ParseLevel turns into MalformedLevel.
 */
#include "games/shikaku/rules/level.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace dozen::shikaku {
namespace {

using Json = nlohmann::ordered_json;

/// Beyond it a cell is too small for a finger.
constexpr int kLongestSide = 20;

bool Has(const Json& object, const char* name) { return object.contains(name) && !object.at(name).is_null(); }

// Tests type and range before get<int>, so the conversion cannot overflow. A 2.0 is refused, as
// the parser stores it as a float.
int ReadInteger(const Json& value, std::string_view what, int lowest, int highest) {
  if (!value.is_number_integer() || value < lowest || value > highest) {
    throw MalformedLevel(fmt::format("{} is not a whole number from {} to {}", what, lowest, highest));
  }
  return value.get<int>();
}

Clue ReadClue(const Json& region, const Level& level) {
  // The number wins if both kinds are there; with neither, the at("s") below throws.
  if (Has(region, "n")) return ReadInteger(region.at("n"), "\"n\"", 1, level.gridSizeX * level.gridSizeY);
  const Json& items = region.at("s").at("items");
  Icon icon{};
  if (items.size() != icon.size()) throw MalformedLevel("an icon does not have nine items");
  for (std::size_t n = 0; n < icon.size(); ++n) {
    icon[n] = ReadInteger(items.at(n), "an icon's item", kEmptyItem, kMarkedItem);
  }
  return icon;
}

Region ReadRegion(const Json& json, const Level& level) {
  Region region{.clue = ReadClue(json, level)};
  int clueCells = 0;
  for (const Json& entry : json.at("b")) {
    region.solution.emplace_back(ReadInteger(entry.at("p").at("x"), "\"x\"", 0, level.gridSizeX - 1),
                                 ReadInteger(entry.at("p").at("y"), "\"y\"", 0, level.gridSizeY - 1));
    // Only the presence of "t" counts, not its value, and null counts as absent.
    if (!Has(entry, "t")) continue;
    region.clueCell = region.solution.back();
    ++clueCells;
  }
  if (clueCells != 1) throw MalformedLevel(fmt::format("a region has {} clue cells", clueCells));
  if (std::ranges::count(level.levelInfo, region.clueCell, &Region::clueCell) > 0) {
    throw MalformedLevel("two clues share a cell");
  }
  return region;
}

/// Walks into every branch and back out of it, until no cell is left.
void Walk(Cell cell, std::vector<Cell>& unvisited, std::vector<Cell>& stroke) {
  stroke.push_back(cell);
  for (const Cell step : kSteps) {
    // Erasing marks the cell as visited, so no branch enters it twice.
    if (std::erase(unvisited, cell + step) == 0) continue;
    Walk(cell + step, unvisited, stroke);
    // Stepping back keeps consecutive cells of the stroke adjacent, as Brush::MoveTo needs. A clue
    // at (0,0) with cells (1,0) and (0,1) gives (0,0), (1,0), (0,0), (0,1); nothing is left then,
    // so there is no last step back.
    if (!unvisited.empty()) stroke.push_back(cell);
  }
}

}  // namespace

Level ParseLevel(std::string_view line) try {
  const Json root = Json::parse(line);
  Level level{.gridSizeX = ReadInteger(root.at("w"), "\"w\"", 1, kLongestSide),
              .gridSizeY = ReadInteger(root.at("h"), "\"h\"", 1, kLongestSide)};
  for (const Json& region : root.at("s")) level.levelInfo.push_back(ReadRegion(region, level));
  if (level.RegionCount() < 1 || level.RegionCount() > kMostRegions) {
    throw MalformedLevel(fmt::format("there are {} regions", level.RegionCount()));
  }
  return level;
} catch (const Json::exception& error) {
  throw MalformedLevel(error.what());
}

std::string WriteLevel(const Level& level) {
  // The ordered JSON type keeps the order of insertion, so "w" and "h" are written before "s".
  Json root{{"w", level.gridSizeX}, {"h", level.gridSizeY}};
  for (const Region& region : level.levelInfo) {
    Json json;
    for (const Cell cell : region.solution) {
      Json entry{{"p", {{"x", cell.x}, {"y", cell.y}}}};
      if (cell == region.clueCell) entry["t"] = 1;
      json["b"].push_back(entry);
    }
    if (const Icon* icon = std::get_if<Icon>(&region.clue)) {
      json["s"]["items"] = *icon;
    } else {
      json["n"] = std::get<int>(region.clue);
    }
    root["s"].push_back(json);
  }
  return root.dump();
}

std::vector<Cell> StrokeThrough(const Region& region) {
  std::vector<Cell> unvisited = region.solution, stroke;
  // Walk adds the clue's cell itself; left in the list, it would be entered again from a
  // neighbour.
  std::erase(unvisited, region.clueCell);
  Walk(region.clueCell, unvisited, stroke);
  return stroke;
}

}  // namespace dozen::shikaku
