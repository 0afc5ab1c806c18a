// What a tap and an undo do to the squares. No two squares ever end on one cell.
//
// A tap moves every square of the tapped colour one cell along its own arrow, pushing the unbroken line of
// other colours ahead of it. A square that slides onto a changer takes its direction or colour; one that
// slides onto a teleport comes out of its partner and pushes on one cell the way it went in, if it can.
#pragma once

#include <vector>

#include "games/kelvaro/rules/board.h"

namespace dozen::Kelvaro {

/// A square's way through a teleport.
struct Passage {
  int square = 0;
  Direction DirForTeleport = Direction::Right;
};

/// The squares at one moment, as the undo remembers them.
struct Steps {
  Pieces stepSquares;
  /// Those that have just come out of a teleport and still stand on it.
  std::vector<Passage> passages;
};

/// One slide of one cell, and the jumps through teleports with which it ends.
struct Beat {
  Pieces slid;
  Steps relayed;
};

struct TapOutcome {
  /// Empty when every mover was refused. Each beat with passages is followed by the one that pushes on.
  std::vector<Beat> beats;
  /// Every mover was refused because of another mover.
  bool onlyConflicts = false;
};

TapOutcome Tap(const Board& board, const Pieces& pieces, int tappedSquare);

/// The way back to `steps`. Squares that had just passed a teleport go back through it, too.
std::vector<Beat> StepBack(const Board& board, const Steps& steps);

}  // namespace dozen::Kelvaro
