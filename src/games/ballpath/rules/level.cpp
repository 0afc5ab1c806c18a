/*
 * Turns the JSON text of a level into a checked `Level` and writes one back. `ParseLevel` runs its
 * steps in a fixed order: `ReadLevel` checks ranges and fills the board, `DropSpareStars` trims
 * it, and `CheckPlayable` looks at start, goal and hint. The later steps rely on the list of tiles
 * having exactly size times size entries. What the JSON library throws on the way is turned into
 * `MalformedLevel`.
 */
#include "games/ballpath/rules/level.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "games/ballpath/rules/const.h"

namespace dozen::Wendary {
namespace {

using Json = nlohmann::json;

constexpr int kMinSize = 2, kMaxSize = 12;
constexpr int kMaxTarget = 9999;

int ReadInteger(const Json& object, const char* name, int lowest, int highest,
                std::optional<int> fallback = {}) {
  // The fallback serves only a missing member; one that is present but null or of another type
  // still throws.
  if (fallback && !object.contains(name)) return *fallback;
  const Json& value = object.at(name);
  // The range is tested before `get<int>`, so the conversion cannot overflow. The last comparison
  // refuses fractions: 4.5 becomes 4 and differs, while 4.0 passes.
  if (!value.is_number() || value < lowest || value > highest || value != value.get<int>()) {
    throw MalformedLevel(fmt::format("\"{}\" is not a whole number from {} to {}", name, lowest, highest));
  }
  return value;
}

// Never throws: a value that matches no side, such as 7, reads as `Right`.
Path ReadPath(const Json& value) {
  for (const Path side : kSides) {
    if (value == static_cast<int>(side)) return side;
  }
  return Path::Right;
}

TileP ReadTile(const Json& object) {
  TileP tile{.type = TileType{ReadInteger(object, "type", 0, static_cast<int>(TileType::None))},
             .hasStar = object.value("hasStar", false)};
  for (const Json& side : object.value("paths", Json::array())) tile.paths.push_back(ReadPath(side));
  return tile;
}

Level ReadLevel(const Json& root) {
  Level level{.mode = LevelMode{ReadInteger(root, "mode", 0, 1, 0)},
              .size = ReadInteger(root, "size", kMinSize, kMaxSize, Level().size),
              .targetMove = ReadInteger(root, "targetMove", 0, kMaxTarget, 0)};
  for (const Json& tile : root.at("maps")) level.maps.push_back(ReadTile(tile));
  // Pads a short list with empty cells and cuts a long one, so a board of size 4 has 16 entries
  // and `IndexOf` stays in range for each cell on it.
  level.maps.resize(level.size * level.size);
  for (const Json& point : root.at("hintPath")) {
    level.hintPath.push_back(
        {ReadInteger(point, "x", 0, level.size - 1), ReadInteger(point, "y", 0, level.size - 1)});
  }
  return level;
}

void DropSpareStars(Level& level) {
  int stars = 0;
  for (TileP& tile : level.maps) {
    // The counter comes last in the condition, so a star on an empty cell is removed without using
    // up one of the three.
    tile.hasStar = tile.hasStar && tile.type != TileType::None && ++stars <= Const::kMaxStars;
  }
}

void CheckPlayable(const Level& level) {
  const std::optional<Cell> start = level.Find(TileType::Start), goal = level.Find(TileType::Goal);
  // `FindTrack` takes the start's first side with `at(0)`, which would throw on an empty list.
  if (!start || level.TileAt(*start)->paths.empty()) throw MalformedLevel("there is no start with a way out");
  if (!goal) throw MalformedLevel("there is no goal");

  const std::vector<Cell>& hint = level.hintPath;
  const auto apart = [](Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) != 1; };
  // The test for an empty hint guards `front` and `back`. Neighbours must be one step apart, so a
  // diagonal such as (0, 0) to (1, 1), distance 2, is refused, and so is a repeated cell.
  if (hint.empty() || hint.front() != start || hint.back() != goal ||
      std::ranges::adjacent_find(hint, apart) != hint.end()) {
    throw MalformedLevel("the hint does not lead from the start to the goal");
  }
}

}  // namespace

const TileP* Level::TileAt(Cell cell) const {
  // Must precede the lookup: on a board of size 4 the cell (-1, 1) would give index 3, which
  // belongs to (3, 0).
  if (!IsOnBoard(cell, size)) return nullptr;
  const TileP& tile = maps.at(IndexOf(cell));
  return tile.type == TileType::None ? nullptr : &tile;
}

std::optional<Cell> Level::Find(TileType type) const {
  for (int index = std::ssize(maps) - 1; index >= 0; --index) {
    if (maps[index].type == type) return CellAt(index);
  }
  return {};
}

std::string_view NameOf(LevelMode mode) { return mode == LevelMode::Star ? "Star" : "Classic"; }

// Numbers stay zero-based: star mode, world 2, level 5 gives "Star/World_2/Level_5".
std::string LevelPath(LevelId id) {
  return fmt::format("{}/World_{}/Level_{}", NameOf(id.mode), id.world, id.level);
}

Level ParseLevel(std::string_view json) {
  // Bad syntax yields a discarded value instead of an exception; that is no object either, so the
  // next line catches both.
  const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) throw MalformedLevel("the text is not a JSON object");
  try {
    Level level = ReadLevel(root);
    DropSpareStars(level);
    CheckPlayable(level);
    return level;
  } catch (const Json::exception& fault) {
    throw MalformedLevel(fault.what());
  }
}

// By hand, so that a row of the board is a line of the file.
std::string WriteLevel(const Level& level) {
  using Object = nlohmann::ordered_json;
  std::string rows;
  for (int index = 0; index < std::ssize(level.maps); ++index) {
    const TileP& tile = level.maps[index];
    if (index > 0) rows += ',';
    rows += index % level.size == 0 ? "\n    " : " ";
    rows += Object{{"type", tile.type}, {"paths", tile.paths}, {"hasStar", tile.hasStar}}.dump();
  }
  Object hint = Object::array();
  for (const Cell cell : level.hintPath) hint.push_back({{"x", cell.x}, {"y", cell.y}});
  return fmt::format(
      "{{\n  \"mode\": {}, \"size\": {}, \"targetMove\": {},\n  \"maps\": [{}\n  ],\n  \"hintPath\": "
      "{}\n}}\n",
      static_cast<int>(level.mode), level.size, level.targetMove, rows, hint.dump());
}

}  // namespace dozen::Wendary
