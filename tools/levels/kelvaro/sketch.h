// Levels written by hand, a word for each cell and "/" between rows:
//
//   .  an empty cell        a>  a square of colour a, b, c or d, whose arrow is > < ^ or v
//   #  a blocked cell       a*  a star
//   >  a direction changer  a~  a colour changer
//   1  a teleport of the pair 1 or 2
#pragma once

#include <string_view>

#include "games/kelvaro/rules/level_data.h"

namespace dozen::Kelvaro {

/// Throws `std::invalid_argument` for an unknown word.
SquareBlocks SketchCell(std::string_view word);
LevelData Sketch(std::string_view drawing);

/// A level of empty cells, scaled to fit the screen.
LevelData EmptyLevel(int rows, int columns);

}  // namespace dozen::Kelvaro
