/*
 * Turns level text into `LevelData` and back, and judges the result in two separate ways.
 * `ParseLevel` forgives odd values, which it clamps or defaults, but throws on broken JSON and
 * wrong types. What it returns may still be unusable: `FaultOf` looks at size, entry count and
 * scale, while `CheckLevel` looks only at how the colours pair up. `WriteLevel` emits the members
 * that `ParseLevel` reads, leaving out those that an entry's kind does not use.
 */
#include "games/kelvaro/rules/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include "platform/json_numbers.h"

namespace dozen::Kelvaro {
namespace {

using nlohmann::json;

/// Truncated, and held where two of them can be multiplied.
int ReadSide(const json& size, const char* name) {
  // 30000 × 30000 is 900,000,000, which fits an int, so `FaultOf` can multiply the sides. A
  // negative side becomes 0 and is then reported as no cells.
  constexpr double kLongest = 30000;
  return static_cast<int>(std::clamp(size.value(name, 0.0), 0.0, kLongest));
}

int ReadInteger(const json& object, const char* name) {
  // Just inside the range of a 32-bit int. The clamp has to come before the cast, since casting a
  // double that is out of range is undefined.
  constexpr double kLargest = 2e9;
  return static_cast<int>(std::clamp(object.value(name, 0.0), -kLargest, kLargest));
}

Rgba ReadColor(const json& color) {
  const auto channel = [&color](const char* name) {
    return static_cast<float>(std::clamp(color.value(name, 0.0), 0.0, 1.0));
  };
  return {channel("r"), channel("g"), channel("b"), channel("a")};
}

SquareBlocks ReadEntry(const json& entry) {
  // The casts accept any number, so code that switches on these values must expect ones that have
  // no enumerator.
  return {static_cast<FieldObjectTypes>(ReadInteger(entry, "block")),
          entry.contains("color") ? ReadColor(entry["color"]) : Rgba{},
          static_cast<Direction>(ReadInteger(entry, "direction")),
          static_cast<CellType>(ReadInteger(entry, "cellType"))};
}

std::string WriteEntry(const SquareBlocks& entry) {
  const int block = static_cast<int>(entry.block);
  if (entry.block == FieldObjectTypes::Cell) {
    // Doubled braces are fmt's escape for literal ones. The colour and direction of a plain cell
    // are dropped here and come back as defaults.
    return fmt::format(R"({{"block": {}, "cellType": {}}})", block, static_cast<int>(entry.cellType));
  }
  const auto [r, g, b, a] = entry.color;
  return fmt::format(R"({{"block": {}, "color": {{"r": {}, "g": {}, "b": {}, "a": {}}}, "direction": {}}})",
                     block, r, g, b, a, static_cast<int>(entry.direction));
}

std::vector<Rgba> ColorsOf(const LevelData& level, FieldObjectTypes type) {
  std::vector<Rgba> colors;
  for (const SquareBlocks& entry : level.levelSqs) {
    if (entry.block == type) colors.push_back(entry.color);
  }
  return colors;
}

/// How many of `colors` occur at least `times` times in `among`.
std::size_t CountMatched(const std::vector<Rgba>& colors, const std::vector<Rgba>& among, int times) {
  // Each entry of `colors` counts, duplicates included. When both lists are the same, a colour
  // also finds itself, so `times` = 2 asks for one other of its kind.
  return std::ranges::count_if(colors, [&](Rgba color) {
    return std::ranges::count_if(among, [color](Rgba other) { return CompareRGB(color, other); }) >= times;
  });
}

}  // namespace

LevelData ParseLevel(std::string_view text) {
  try {
    const json root = json::parse(text);
    // Without "cellsSize" both sides read as 0.
    const json size = root.value("cellsSize", json::object());
    LevelData level{ReadInteger(root, "levelNumber"), ReadSide(size, "x"), ReadSide(size, "y"),
                    platform::MemberAs(root, "scaleCoeff", 0.f).value_or(0)};
    if (root.contains("levelSqs")) {
      for (const json& entry : root["levelSqs"]) level.levelSqs.push_back(ReadEntry(entry));
    }
    return level;
  } catch (const json::exception& error) {
    // Syntax errors and type errors both derive from `json::exception`, so callers have one type
    // to catch.
    throw MalformedLevel(error.what());
  }
}

std::string WriteLevel(const LevelData& level) {
  std::vector<std::string> entries;
  for (const SquareBlocks& entry : level.levelSqs) entries.push_back(WriteEntry(entry));
  return fmt::format(R"({{
  "levelNumber": {},
  "cellsSize": {{"x": {}, "y": {}}},
  "scaleCoeff": {},
  "levelSqs": [
    {}
  ]
}}
)",
                     level.levelNumber, level.rows, level.columns, level.scaleCoeff,
                     fmt::join(entries, ",\n    "));
}

std::string FaultOf(const LevelData& level) {
  constexpr float kLargestScale = 10;
  const int cells = level.rows * level.columns;
  if (cells == 0) return "it has no cells";
  // Too few entries would leave cells without one; surplus entries are let through.
  if (std::ssize(level.levelSqs) < cells) {
    return fmt::format("it has {} entries for {} cells", level.levelSqs.size(), cells);
  }
  if (level.scaleCoeff <= 0 || level.scaleCoeff > kLargestScale) {
    return fmt::format("its scale is {}", level.scaleCoeff);
  }
  return "";
}

std::vector<std::string> CheckLevel(const LevelData& level) {
  std::vector<std::string> complaints;
  const std::vector<Rgba> squares = ColorsOf(level, FieldObjectTypes::PushedSquare);
  const std::vector<Rgba> stars = ColorsOf(level, FieldObjectTypes::Star);
  if (squares.size() != stars.size()) {
    complaints.emplace_back("Quantity of pushed square isn't equal quantity of stars");
  } else if (const std::size_t paired = CountMatched(squares, stars, 1); paired != squares.size()) {
    // Reached only when the counts agree. Squares red and blue against stars red and green give 1
    // pair out of 2, and the complaint says 1.
    complaints.push_back(
        fmt::format("Can't find a star pair for square. Was finded only {} 'squares&star' pairs  ", paired));
  }

  const std::vector<Rgba> teleports = ColorsOf(level, FieldObjectTypes::Teleport);
  if (teleports.size() % 2 != 0) {
    complaints.emplace_back("Teleport has no pair");
  } else if (const std::size_t paired = CountMatched(teleports, teleports, 2); paired != teleports.size()) {
    // `paired` counts teleports, not pairs: red, red, blue, green gives 2, reported as 1.
    complaints.push_back(
        fmt::format("Can't find a pair for teleport. Was finded only {} teleports pairs  ", paired / 2));
  }
  return complaints;
}

}  // namespace dozen::Kelvaro
