/*
 * Reads a mission's JSON text into levels, and writes levels back as text. ParseMission() needs
 * the grid size before the levels, because ReadLevel() checks each dot against it. The readers
 * report trouble by throwing: in the mission's own fields this ends the parse, while inside a
 * level it becomes that level's `fault`.
 */
#include "games/drawlines/rules/level.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include "platform/json_numbers.h"

namespace dozen::DrawLines {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The range is compared before the conversion to `int`, so 3000000000 is refused rather than
// wrapped. 5.0 is refused too, since the parser stores it as a floating-point number.
int ReadInteger(const json& record, const char* name, int lowest, int highest) {
  const json& value = record.at(name);
  if (!value.is_number_integer() || value < lowest || value > highest) {
    throw std::runtime_error(fmt::format("\"{}\" is not an integer from {} to {}", name, lowest, highest));
  }
  return value;
}

const json& ReadList(const json& record, const char* name) {
  const json& list = record.at(name);
  if (!list.is_array() || list.empty()) throw std::runtime_error(fmt::format("there are no \"{}\"", name));
  return list;
}

Rgba ReadColor(const json& record, const char* name) {
  // A missing colour gives the default of `Rgba`, opaque red, but a channel missing from a given
  // colour counts as 1: {"r": 0.5} becomes 0.5, 1, 1, 1.
  if (!record.contains(name)) return {};
  const auto channel = [&](const char* key) { return std::clamp(record[name].value(key, 1.0), 0.0, 1.0); };
  return {channel("r"), channel("g"), channel("b"), channel("a")};
}

Level ReadLevel(const json& record, const LevelsManager& mission) {
  // Shared by all pairs of the level, so that no cell can hold two dots. The board has room for
  // one pair number and one partner in a cell.
  std::set<int> taken;
  const auto readDot = [&](const json& dot) {
    // On a 5x5 grid the highest index is 5 * 5 - 1 = 24.
    const int index = ReadInteger(dot, "index", 0, mission.numberOfRows * mission.numberOfCols - 1);
    if (!taken.insert(index).second) throw std::runtime_error(fmt::format("two dots share cell {}", index));
    return Dot{index};
  };

  Level level;
  level.showLevel = record.value("showLevel", level.showLevel);
  level.showPairsNumber = record.value("showPairsNumber", level.showPairsNumber);
  for (const json& entry : ReadList(record, "dotsPairs")) {
    DotsPair& pair = level.dotsPairs.emplace_back();
    pair.showPair = entry.value("showPair", pair.showPair);
    pair.applyColorOnSprite = entry.value("applyColorOnSprite", pair.applyColorOnSprite);
    pair.sprite = entry.value("sprite", mission.defaultSprite);
    // Falls back on the pair's own sprite, which must therefore be read first.
    pair.connectSprite = entry.value("connectSprite", pair.sprite);
    pair.color = ReadColor(entry, "color");
    pair.lineColor = ReadColor(entry, "lineColor");
    pair.firstDot = readDot(entry.at("firstDot"));
    pair.secondDot = readDot(entry.at("secondDot"));
    for (const json& cell : entry.value("path", json::array())) {
      const std::optional<int> index = platform::NumberAs<int>(cell);
      if (!index) throw std::runtime_error("the path lists something that is no cell");
      pair.path.push_back(*index);
    }
  }
  return level;
}

ordered_json ColorRecord(Rgba color) {
  return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

std::string PairText(const DotsPair& pair) {
  // `ordered_json` keeps the keys in the order written here, where plain `json` would sort them by
  // name.
  ordered_json record{{"firstDot", {{"index", pair.firstDot.index}}},
                      {"secondDot", {{"index", pair.secondDot.index}}},
                      {"path", pair.path},
                      {"sprite", pair.sprite},
                      {"connectSprite", pair.connectSprite},
                      {"color", ColorRecord(pair.color)},
                      {"lineColor", ColorRecord(pair.lineColor)}};
  // Left out when true, because ReadLevel() fills in true for a missing flag.
  if (!pair.showPair) record["showPair"] = false;
  if (!pair.applyColorOnSprite) record["applyColorOnSprite"] = false;
  return record.dump();
}

std::string LevelText(const Level& level) {
  std::vector<std::string> pairs;
  for (const DotsPair& pair : level.dotsPairs) pairs.push_back(PairText(pair));
  // Doubled braces are how fmt writes a single one.
  return fmt::format("{{\"showLevel\": {}, \"showPairsNumber\": {}, \"dotsPairs\": [\n    {}\n  ]}}",
                     level.showLevel, level.showPairsNumber, fmt::join(pairs, ",\n    "));
}

}  // namespace

// Mission 3, the 5x5 grid, gives "Missions/Mission-3".
std::string MissionPath(int missionID) { return fmt::format("Missions/Mission-{}", missionID); }

LevelsManager ParseMission(std::string_view text) {
  const json root = json::parse(text);
  LevelsManager mission;
  mission.defaultSprite = root.value("defaultSprite", mission.defaultSprite);
  mission.createRandomColor = root.value("createRandomColor", mission.createRandomColor);
  mission.numberOfCols = ReadInteger(root, "numberOfCols", 1, LevelsManager::colsLimit);
  mission.numberOfRows = ReadInteger(root, "numberOfRows", 1, LevelsManager::rowsLimit);
  for (const json& record : ReadList(root, "levels")) {
    try {
      // When ReadLevel() throws, nothing has been added yet, so the handler's empty level takes
      // exactly this place. If the third of five records is malformed, the fourth is still level
      // 4.
      mission.levels.push_back(ReadLevel(record, mission));
    } catch (const std::exception& error) {
      mission.levels.emplace_back().fault = error.what();
    }
  }
  return mission;
}

std::string WriteMission(const LevelsManager& mission) {
  std::vector<std::string> levels;
  for (const Level& level : mission.levels) levels.push_back(LevelText(level));
  return fmt::format(
      "{{\"defaultSprite\": {}, \"createRandomColor\": {}, \"numberOfCols\": {}, \"numberOfRows\": {}, "
      "\"levels\": [\n  {}\n]}}\n",
      json(mission.defaultSprite).dump(), mission.createRandomColor, mission.numberOfCols,
      mission.numberOfRows, fmt::join(levels, ",\n  "));
}

}  // namespace dozen::DrawLines
