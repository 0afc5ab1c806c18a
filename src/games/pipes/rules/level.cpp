/*
 * Reads cell templates, level groups and levels from JSON, and writes levels back as JSON. The
 * public parsers all run inside Parse, which turns the JSON library's exceptions into the same
 * MalformedData that the range checks throw. Templates have to be read before levels, because a
 * level's cell indices are checked against the number of templates.
 */
#include "games/pipes/rules/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include "platform/json_numbers.h"

namespace dozen::Plumber {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLongestSide = 30;

template <class Read>
auto Parse(std::string_view text, const Read& read) {
  // The callback runs inside the try as well, so a missing member or a wrong type met while
  // reading is translated just like bad syntax.
  try {
    return read(Json::parse(text));
  } catch (const Json::exception& fault) {
    throw MalformedData(fault.what());
  }
}

int Bounded(const Json& object, const char* name, int fallback, int lowest, int highest) {
  // Read as a double so that the range is checked before narrowing: 1e12 is refused instead of
  // overflowing an int. A fraction within the range is cut, 2.7 to 2. The fallback goes through
  // the same check.
  const double value = object.value(name, static_cast<double>(fallback));
  if (value < lowest || value > highest) throw MalformedData(fmt::format("{} is {}", name, value));
  return static_cast<int>(value);
}

/// A number that a `T` can hold, or `fallback` when the member is missing.
template <class T>
T Number(const Json& object, const char* name, T fallback) {
  const std::optional<T> number = platform::MemberAs<T>(object, name, fallback);
  if (!number) throw MalformedData(fmt::format("{} is no number that fits", name));
  return *number;
}

template <class Enum>
Enum UpTo(const Json& object, const char* name, Enum last) {
  return static_cast<Enum>(Bounded(object, name, 0, 0, static_cast<int>(last)));
}

CellTemplate ReadTemplate(const Json& json) {
  // Must stay in the order of Side, since the index into this list is also the bit set in
  // Pipe::open. A side that the data leaves out is closed.
  constexpr const char* kSideNames[] = {"L", "R", "T", "B"};
  CellTemplate form{
      UpTo(json, "pipeCellType", CellType::End), {}, Bounded(json, "correctRotateDelta", 4, 0, 4)};
  for (const Json& sides : json.at("pipes")) {
    Pipe& pipe = form.pipes.emplace_back();
    for (int side = 0; side < 4; ++side) pipe.open[side] = sides.value(kSideNames[side], false);
  }
  // Refuses both a blank cell with pipes and any other cell without them. Network relies on this
  // when it reads the first pipe of a start or end cell without looking at the count.
  if (form.pipes.empty() != (form.pipeCellType == CellType::Blank))
    throw MalformedData("only a blank cell has no pipes");
  return form;
}

// Members that the data leaves out keep the defaults of LevelGroup.
LevelGroup ReadGroup(const Json& json) {
  LevelGroup group;
  group.LevelGroupName = json.value("LevelGroupName", group.LevelGroupName);
  group.TotalLevel = Bounded(json, "TotalLevel", group.TotalLevel, 1, 1000);
  group.ResourcesFolderPath = json.value("ResourcesFolderPath", group.ResourcesFolderPath);
  group.StarXPReward = Number(json, "StarXPReward", group.StarXPReward);
  group.NoOfHint = Bounded(json, "NoOfHint", group.NoOfHint, 0, kLongestSide * kLongestSide);
  group.LevelDetailBG = json.value("LevelDetailBG", "");
  group.LevelHeaderBG = json.value("LevelHeaderBG", "");
  const Json color = json.value("bgColor", Json::object());
  const auto channel = [&](const char* name) {
    // Channels are fractions, clamped to 0 to 1 before scaling: 0.5 gives 127.5, which rounds to
    // 128. A missing channel counts as 1, so a group without a colour is white.
    return static_cast<std::uint32_t>(std::lround(std::clamp(color.value(name, 1.0), 0.0, 1.0) * 255));
  };
  // Red 1, green 0.5 and blue 0 pack to 0xFF8000.
  group.bgColor = channel("r") << 16 | channel("g") << 8 | channel("b");
  return group;
}

template <class Read>
auto ParseList(std::string_view text, const Read& read) {
  return Parse(text, [&](const Json& list) {
    if (!list.is_array() || list.empty()) throw MalformedData("the list is empty");
    // The call inside decltype is never run; it only names the type of an entry.
    std::vector<decltype(read(list))> entries;
    for (const Json& entry : list) entries.push_back(read(entry));
    return entries;
  });
}

}  // namespace

std::string LevelGroup::LevelPath(int levelNo) const {
  // No separator is added, so the folder's path has to end in one: "Easy\\" and 7 become "Easy/7".
  std::string path = ResourcesFolderPath + std::to_string(levelNo);
  std::ranges::replace(path, '\\', '/');
  return path;
}

std::string LevelGroup::UpperCaseName() const {
  std::string name = LevelGroupName;
  // Without the inner cast, a byte above 127 could reach toupper as a negative number, which it
  // does not accept.
  for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return name;
}

std::vector<CellTemplate> ParseTemplates(std::string_view json) { return ParseList(json, ReadTemplate); }

std::vector<LevelGroup> ParseGroups(std::string_view json) { return ParseList(json, ReadGroup); }

Level ParseLevel(std::string_view text, const std::vector<CellTemplate>& templates) {
  return Parse(text, [&](const Json& json) {
    Level level;
    level.row = Bounded(json, "row", level.row, 1, kLongestSide);
    level.column = Bounded(json, "column", level.column, 1, kLongestSide);
    const Json delta = json.value("levelContainerDelta", Json::object());
    level.levelContainerDelta = {Number(delta, "x", 0.f), Number(delta, "y", 0.f)};
    level.messagePopupIndex = Number(json, "messagePopupIndex", level.messagePopupIndex);
    level.complimentType = UpTo(json, "complimentType", ComplimentType::Welldone);
    level.maxCellSize = Number(json, "maxCellSize", level.maxCellSize);
    for (const Json& cell : json.at("cellList")) {
      // With no templates the highest index is -1, so even the fallback 0 is refused. Rotations
      // are quarter turns, 0 to 3.
      level.cellList.push_back({Bounded(cell, "CellIndex", 0, 0, static_cast<int>(templates.size()) - 1),
                                Bounded(cell, "CurrentRotationValue", 0, 0, 3),
                                Bounded(cell, "RightRotationValue", 0, 0, 3),
                                UpTo(cell, "DefaultColor", PipeColor::ABC), cell.value("Redundant", false)});
    }
    // Too few cells is an error, but extra ones are dropped: a 5 by 5 level with 27 entries keeps
    // the first 25. Both sides are at most 30, so the product stays small.
    if (std::ssize(level.cellList) < level.row * level.column) throw MalformedData("cellList is too short");
    level.cellList.resize(level.row * level.column);
    return level;
  });
}

// Enums are written as their numbers, which is the form that UpTo reads back. The ordered JSON
// type keeps the members in the order given here.
std::string WriteLevel(const Level& level) {
  std::vector<std::string> cells;
  for (const LevelCellData& cell : level.cellList) {
    cells.push_back(Json{{"CellIndex", cell.CellIndex},
                         {"CurrentRotationValue", cell.CurrentRotationValue},
                         {"RightRotationValue", cell.RightRotationValue},
                         {"DefaultColor", cell.DefaultColor},
                         {"Redundant", cell.Redundant}}
                        .dump());
  }
  std::string head =
      Json{{"row", level.row},
           {"column", level.column},
           {"levelContainerDelta", {{"x", level.levelContainerDelta.x}, {"y", level.levelContainerDelta.y}}},
           {"messagePopupIndex", level.messagePopupIndex},
           {"complimentType", level.complimentType},
           {"maxCellSize", level.maxCellSize}}
          .dump();
  // Takes off the closing brace of the head, so that cellList can join the same object; the format
  // string puts the brace back at the end.
  head.pop_back();  // The cells follow, one to a line.
  return fmt::format("{},\"cellList\":[\n{}\n]}}\n", head, fmt::join(cells, ",\n"));
}

}  // namespace dozen::Plumber
