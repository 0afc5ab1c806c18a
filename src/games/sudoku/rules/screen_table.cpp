/*
 * Translates between screen types and the names used in the table, and parses the table. One array
 * of names serves both directions.
 */
#include "games/sudoku/rules/screen_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dozen::Sudoku {
namespace {

// A name's index is its UIPanelType value, so the order must match the enum: "MainMenu" is at 1,
// as MainMenu is. A new screen goes into both at the same place.
constexpr std::string_view kNames[] = {
    "None",
    "MainMenu",
    "Sudoku_Four_LevelSelection",
    "Sudoku_Four_Game",
    "Sudoku_Six_LevelSelection",
    "Sudoku_Six_Game",
    "Sudoku_Nine_LevelSelection",
    "Sudoku_Nine_Game",
    "Congratulations",
    "Pause",
    "Help",
};

}  // namespace

std::string_view NameOf(UIPanelType type) { return kNames[static_cast<int>(type)]; }

UIPanelTypeJson ParseScreenTable(std::string_view json) {
  const auto root = nlohmann::json::parse(json);
  UIPanelTypeJson table;
  for (const nlohmann::json& row : root.at("infoList")) {
    const auto panelTypeString = row.at("panelTypeString").get<std::string>();
    // The match is exact, upper and lower case included.
    const auto name = std::ranges::find(kNames, panelTypeString);
    if (name == std::end(kNames)) throw std::runtime_error("there is no screen named " + panelTypeString);
    const auto type = static_cast<UIPanelType>(name - kNames);
    // The rows end up in a map by type, where a second path would silently replace the first.
    if (std::ranges::count(table.infoList, type, &UIPanelInfo::panelType) > 0) {
      throw std::runtime_error(panelTypeString + " is listed twice");
    }
    table.infoList.push_back({type, row.at("path").get<std::string>()});
  }
  return table;
}

}  // namespace dozen::Sudoku
