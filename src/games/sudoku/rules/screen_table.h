// The game's screens, and the table that gives each its template.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dozen::Sudoku {

enum class UIPanelType {
  None,
  MainMenu,
  Sudoku_Four_LevelSelection,
  Sudoku_Four_Game,
  Sudoku_Six_LevelSelection,
  Sudoku_Six_Game,
  Sudoku_Nine_LevelSelection,
  Sudoku_Nine_Game,
  Congratulations,
  Pause,
  Help,
};

/// As the table spells it.
std::string_view NameOf(UIPanelType type);

struct UIPanelInfo {
  UIPanelType panelType;
  /// The resource path of the screen's template.
  std::string path;
};

struct UIPanelTypeJson {
  std::vector<UIPanelInfo> infoList;
};

/// Throws a `std::exception` that says what is wrong, as for a name that is unknown or listed twice.
UIPanelTypeJson ParseScreenTable(std::string_view json);

}  // namespace dozen::Sudoku
