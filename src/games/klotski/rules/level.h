// The level file: {"matrix": 4, "move": 2, "bars": "- - a - . 0 0 a - . - - - - . - - - -"}.
// "bars" lists the rows from the top, parted by dots. "-" is an empty cell, any other word a bar's key.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/klotski/rules/layout.h"

namespace dozen::Klotski {

struct Level {
  Layout layout;
  int designMove = 0;  ///< The fewest moves that solve it; stars are measured against this.

  bool operator==(const Level&) const = default;
};

/// `what()` says what is wrong with the text, in words fit for the log.
struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The resource path of a level, without the file's ".json".
std::string LevelPath(int world, int level);

/// Throws `MalformedLevel` unless the text describes a board that can be played: bars one cell thick, on the
/// board and clear of each other, a horizontal red one among them.
Level ParseLevel(std::string_view json);

std::string WriteLevel(const Level& level);

namespace Utils {

using BarInfo = Klotski::BarInfo;

/// The bars of a "bars" text in reading order, unchecked. Each spans the bounding box of its key's cells.
std::vector<BarInfo> GetBars(std::string_view boardText);

}  // namespace Utils

}  // namespace dozen::Klotski
