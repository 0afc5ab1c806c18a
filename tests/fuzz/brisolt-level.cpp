// A Brisolt level file: refused with `MalformedLevel`, or pieces that the board and the tray can hold, and a
// hint for the empty board.
#include <numeric>

#include "games/brisolt/rules/hints.h"
#include "games/brisolt/rules/level.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Brisolt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  GameLevel level;
  try {
    level = ParseLevel(fuzz::Text(data, size));
  } catch (const MalformedLevel&) {
    return 0;
  }
  fuzz::Expect(!level.pieces.empty() && std::ssize(level.pieces) <= Const::kMostPieces,
               "there are pieces, no more than there are pictures of tiles");
  // The second parse stands outside the `try`, so a written level that is refused ends the run
  // instead of passing for a bad input.
  fuzz::Expect(ParseLevel(WriteLevel(level)) == level, "a level reads back as it was written");
  (void)level.BoardCells();
  (void)level.TrayCells();

  const LevelPrefs empty(level.pieces.size());
  // A level without slots is let through, since with nothing to fill it may count as complete from
  // the start.
  fuzz::Expect(!IsComplete(level, empty) || level.slots.empty(), "an empty board is not complete");
  std::vector<int> everyPiece(level.pieces.size());
  // Three pieces give 0, 1, 2: the hint may choose among all the indices of `level.pieces`.
  std::iota(everyPiece.begin(), everyPiece.end(), 0);
  (void)ChooseHint(level, empty, everyPiece);
  for (int piece = 0; piece < std::ssize(level.pieces); ++piece) (void)FindSamePieces(level, piece);
  const std::optional<LevelPrefs> placed = ParsePlacement(level, WritePlacement(empty));
  fuzz::Expect(placed && *placed == empty, "an empty placement reads back");
  // The fingerprint is taken from the raw input, not from the level as rewritten. The same value
  // goes into the writing and the reading below, so the placement must be accepted as made on this
  // content.
  const std::string fingerprint = LevelFingerprint(fuzz::Text(data, size));
  const SavedPlacement saved = ReadPlacement(level, WritePlacement(empty, fingerprint), fingerprint);
  fuzz::Expect(saved.placed && *saved.placed == empty,
               "a placement reads back on the content that it was made on");
  (void)ReadPlacement(level, fuzz::Text(data, size), fingerprint);
  return 0;
}
