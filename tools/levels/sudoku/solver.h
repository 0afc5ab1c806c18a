// Solves a Sudoku as a person does: by reasoning, never by guessing. What it solves has exactly one solution.
#pragma once

#include <optional>

#include "games/sudoku/rules/level.h"

namespace dozen::Sudoku {

/// Easiest first.
enum class Technique {
  LastCell,          ///< A row, column or box has one empty cell.
  SingleInBox,       ///< A digit has one place left in a box.
  SingleInLine,      ///< A digit has one place left in a row or column.
  SingleCandidate,   ///< A cell has one digit left.
  LockedCandidates,  ///< A digit's places in a box share a line, or the other way round.
  Pairs,             ///< Two cells share two digits between them.
  TriplesAndWings,   ///< Three do; or a digit's places in two lines share two crossing lines.
};

struct Reasoning {
  Digits solution;
  Technique hardest = Technique::LastCell;
};

/// Always takes the easiest step there is. None if the techniques up to `limit` do not finish the puzzle.
std::optional<Reasoning> Solve(const BoardSize& size, const Digits& topic,
                               Technique limit = Technique::TriplesAndWings);

}  // namespace dozen::Sudoku
