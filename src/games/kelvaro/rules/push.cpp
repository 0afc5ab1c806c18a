/*
 * Works out a tap in two stages: first which lines may go, then their movement beat by beat. `Tap`
 * builds one `MovingSquare` for each square of the tapped colour, and the refusal steps mark those
 * that must stay while the pieces themselves are left alone. `PlayOut` then alternates `Slide` and
 * `Relay` until no square passes a teleport. The cornered lines must be refused first, because the
 * later checks dereference `first`. `StepBack` runs the same relay and slide with directions
 * reversed.
 */
#include "games/kelvaro/rules/push.h"

#include <algorithm>

namespace dozen::Kelvaro {
namespace {

// Either refusal keeps the whole line in place; they differ only in what `Tap` reports as
// `onlyConflicts`.
enum class Refusal { None, Conflict, DeadEnd };

/// A square that moves of its own accord, with what it pushes.
struct MovingSquare {
  int square = 0;
  Direction direction = Direction::Right;
  // Ordered from the mover at the back to the front of the line.
  std::vector<int> SquaresForward;  ///< Its push line, itself included.
  // Empty when the line ends at the edge or a blocked cell.
  std::optional<int> first;         ///< The cell beyond the line's front.
  Refusal refusal = Refusal::None;

  bool Goes() const { return refusal == Refusal::None; }
  bool Carries(int other) const { return std::ranges::count(SquaresForward, other) > 0; }
};

using Movers = std::vector<MovingSquare>;

// Walks ahead from the square until it meets a free cell, its own colour or a wall. In a single
// row with red on 0 heading right, blue on 1 and green on 2, the line is all three and `first` is
// 3. Were the square on 2 red, the line would be red and blue, with `first` 2.
MovingSquare FindForwardSquares(const Board& board, const Pieces& pieces, int square, Direction direction) {
  MovingSquare mover{square, direction, {square}, board.GetNextCell(direction, pieces[square].cell)};
  while (mover.first) {
    const std::optional<int> ahead = SquareOn(pieces, *mover.first);
    // In a tap, a square of the same colour is a mover itself and is not pushed. Whether it clears
    // its cell in time is left to `IsHeldUp`.
    if (!ahead || pieces[*ahead].color == pieces[square].color) break;
    mover.SquaresForward.push_back(*ahead);
    mover.first = board.GetNextCell(direction, *mover.first);
  }
  return mover;
}

/// Whether `mover` wants the same cell as another, meets one head on, or runs into one that has nowhere to
/// go.
bool CheckSqsCoincide(const MovingSquare& mover, const Movers& movers, const Pieces& pieces) {
  // Without the test of `mover.first`, two cornered movers would compare equal, as both have none.
  return mover.first && std::ranges::any_of(movers, [&](const MovingSquare& other) {
           // Compares addresses, so `mover` must be an element of `movers` and not a copy.
           if (&other == &mover) return false;
           const bool runsIntoOther = mover.first == pieces[other.square].cell;
           return other.first == mover.first ||
                  (runsIntoOther && (!other.first || other.first == pieces[mover.square].cell));
         });
}

// Reads only `first` and the cells, not earlier refusals, so the order of movers does not matter.
// With A behind B and B at a wall, B is a dead end and A a conflict; a third one behind A is
// caught later by `IsHeldUp`.
void RefuseTheCornered(Movers& movers, const Pieces& pieces) {
  for (MovingSquare& mover : movers) {
    if (!mover.first) mover.refusal = Refusal::DeadEnd;
    if (CheckSqsCoincide(mover, movers, pieces)) mover.refusal = Refusal::Conflict;
  }
}

// Needs a line that has a `first`. A teleport is closed when it has no partner, or when a square
// coming out of the partner would have no cell to go on to.
bool EntersClosedTeleport(const Board& board, const MovingSquare& mover) {
  if (!board.IsTeleport(*mover.first)) return false;
  const std::optional<int> partner = board.GetSecondTeleport(*mover.first);
  return !partner || !board.GetNextCell(mover.direction, *partner);
}

/// Whether the line runs into a square that stays where it is.
bool IsHeldUp(const MovingSquare& mover, const Movers& movers, const Pieces& pieces) {
  const std::optional<int> ahead = SquareOn(pieces, *mover.first);
  return ahead && std::ranges::none_of(movers, [&](const MovingSquare& other) {
           return other.Goes() && other.Carries(*ahead);
         });
}

/// Whether `a` wants a square that `b` moves, or a cell that `b` fills from behind.
bool Crosses(const MovingSquare& a, const MovingSquare& b, const Pieces& pieces) {
  // One-sided, so callers ask it both ways round. The cell of b's rearmost square is left out
  // because nothing in b refills it: a line on cells 0 and 1 moving right fills 1 again but
  // vacates 0.
  return std::ranges::any_of(b.SquaresForward, [&](int square) {
    return a.Carries(square) || (square != b.square && a.first == pieces[square].cell);
  });
}

/// A line that cannot go after all. Of two that cross, the earlier has the right of way.
MovingSquare* FindJammed(Movers& movers, const Pieces& pieces) {
  for (MovingSquare& mover : movers) {
    if (mover.Goes() && IsHeldUp(mover, movers, pieces)) return &mover;
  }
  // Each line is compared only with those before it, so the one that gives way is the one whose
  // square has the higher index.
  for (auto later = movers.begin(); later != movers.end(); ++later) {
    const auto isInTheWay = [&](const MovingSquare& earlier) {
      return earlier.Goes() && (Crosses(earlier, *later, pieces) || Crosses(*later, earlier, pieces));
    };
    if (later->Goes() && std::any_of(movers.begin(), later, isInTheWay)) return &*later;
  }
  return nullptr;
}

// A refusal can hold up the line behind it, so the search starts afresh each time. Each round
// refuses one more line, which bounds the loop by the number of movers.
void RefuseTheJammed(Movers& movers, const Pieces& pieces) {
  while (MovingSquare* jammed = FindJammed(movers, pieces)) jammed->refusal = Refusal::Conflict;
}

/// Moves the lines that go. Returns the squares that have landed on teleports.
std::vector<Passage> Slide(const Board& board, const Movers& movers, Pieces& pieces) {
  std::vector<Passage> arrivals;
  for (const MovingSquare& mover : movers) {
    if (!mover.Goes()) continue;
    for (const int square : mover.SquaresForward) {
      Piece& piece = pieces[square];
      // Has a value for each square of a line that goes, since the line was built by walking these
      // same cells. Squares may share a cell until the loops finish.
      piece.cell = *board.GetNextCell(mover.direction, piece.cell);
      const Tile& tile = board.tiles[piece.cell];
      if (tile.type == FieldObjectTypes::DirectionChanger) piece.direction = tile.direction;
      if (tile.type == FieldObjectTypes::ColorChanger) piece.color = tile.color;
      // Keeps the direction of travel, not the square's own arrow, so a pushed square leaves the
      // teleport the way it was pushed.
      if (tile.type == FieldObjectTypes::Teleport) arrivals.push_back({square, mover.direction});
    }
  }
  return arrivals;
}

/// A square stays on its teleport while another stands on the partner, unless the two change places.
Beat Relay(const Board& board, const Pieces& slid, const std::vector<Passage>& arrivals) {
  Beat beat{slid, {slid}};
  Pieces& relayed = beat.relayed.stepSquares;
  for (const Passage& arrival : arrivals) {
    const int entry = slid[arrival.square].cell;
    const std::optional<int> exit = board.GetSecondTeleport(entry);
    if (!exit) continue;
    const std::optional<int> occupant = SquareOn(slid, *exit);
    // Occupants are looked up in `slid`, so a swap is recognised whichever square comes first. The
    // lookup in `relayed` covers two entries with one partner: with teleports of a colour on 2, 5
    // and 9, both 5 and 9 lead to 2, and the second arrival stays put.
    const bool isFree = occupant ? std::ranges::count(arrivals, *occupant, &Passage::square) > 0 &&
                                       board.GetSecondTeleport(*exit) == entry
                                 : !SquareOn(relayed, *exit);
    if (!isFree) continue;
    relayed[arrival.square].cell = *exit;
    beat.relayed.passages.push_back(arrival);
  }
  return beat;
}

Movers MoveAfterTeleport(const Board& board, const Steps& relayed) {
  const Pieces& pieces = relayed.stepSquares;
  Movers movers;
  for (const Passage& passage : relayed.passages) {
    movers.push_back(FindForwardSquares(board, pieces, passage.square, passage.DirForTeleport));
  }
  RefuseTheCornered(movers, pieces);
  RefuseTheJammed(movers, pieces);
  return movers;
}

std::vector<Beat> PlayOut(const Board& board, Movers movers, Pieces pieces) {
  std::vector<Beat> beats;
  std::vector<int>
      usedColors;  // Each pair of teleports works once in a tap, so two pairs make no endless loop.
  // Depends on where `pieces` stands at the time of the call; both uses come before the relayed
  // positions replace the slid ones.
  const auto colorUnder = [&](const Passage& passage) {
    return board.tiles[pieces[passage.square].cell].color;
  };
  for (;;) {
    std::vector<Passage> arrivals = Slide(board, movers, pieces);
    std::erase_if(arrivals, [&](const Passage& arrival) {
      return std::ranges::count(usedColors, colorUnder(arrival));
    });
    // The reference points into `beats` and is used only before the next `emplace_back`, which may
    // move the elements.
    const Steps& relayed = beats.emplace_back(Relay(board, pieces, arrivals)).relayed;
    if (relayed.passages.empty()) return beats;

    // Colours are marked after the whole relay, so two squares can use a pair in the same beat.
    // Each further round uses up at least one new colour, so the loop ends.
    for (const Passage& passage : relayed.passages) usedColors.push_back(colorUnder(passage));
    pieces = relayed.stepSquares;
    movers = MoveAfterTeleport(board, relayed);
  }
}

}  // namespace

TapOutcome Tap(const Board& board, const Pieces& pieces, int tappedSquare) {
  Movers movers;
  for (int square = 0; square < std::ssize(pieces); ++square) {
    if (pieces[square].color != pieces[tappedSquare].color) continue;
    movers.push_back(FindForwardSquares(board, pieces, square, pieces[square].direction));
  }
  RefuseTheCornered(movers, pieces);
  for (MovingSquare& mover : movers) {
    // Sits between the other two steps: it needs `first`, and lines behind the ones it refuses
    // must still be found by `RefuseTheJammed`.
    if (mover.Goes() && EntersClosedTeleport(board, mover)) mover.refusal = Refusal::DeadEnd;
  }
  RefuseTheJammed(movers, pieces);

  if (std::ranges::any_of(movers, &MovingSquare::Goes)) return {PlayOut(board, std::move(movers), pieces)};
  return {.onlyConflicts = std::ranges::count(movers, Refusal::DeadEnd, &MovingSquare::refusal) == 0};
}

// Takes a square from the teleport it came out of to the cell before the one it went into. If it
// entered 4 from 3 heading right and stands on the partner 8, the first beat puts it on 4 and the
// second slides it left to 3. Without passages, one beat restores the squares.
std::vector<Beat> StepBack(const Board& board, const Steps& steps) {
  std::vector<Passage> reversed = steps.passages;
  for (Passage& passage : reversed) passage.DirForTeleport = Opposite(passage.DirForTeleport);
  const Beat back = Relay(board, steps.stepSquares, reversed);
  if (back.relayed.passages.empty()) return {back};

  Pieces pieces = back.relayed.stepSquares;
  Slide(board, MoveAfterTeleport(board, back.relayed), pieces);
  return {back, {pieces, {pieces}}};
}

}  // namespace dozen::Kelvaro
