// A Kelvaro level file: refused with `MalformedLevel` or by `FaultOf`, or a board on which every square can
// be tapped.
#include "games/kelvaro/rules/board.h"
#include "games/kelvaro/rules/level_data.h"
#include "games/kelvaro/rules/push.h"
#include "tests/fuzz/fuzz.h"

using namespace dozen;
using namespace dozen::Kelvaro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  LevelData level;
  try {
    level = ParseLevel(fuzz::Text(data, size));
  } catch (const MalformedLevel&) {
    return 0;
  }
  const std::string written = WriteLevel(level);
  // Texts are compared, not levels: the input may be laid out differently from what `WriteLevel`
  // gives, but writing must settle after one pass.
  fuzz::Expect(WriteLevel(ParseLevel(written)) == written, "a level reads back as it was written");
  // Asked only after the round trip, so that a level with a fault still has its writing tested.
  if (!FaultOf(level).empty()) return 0;

  // As the game lays it out: one entry for each cell.
  level.levelSqs.resize(static_cast<std::size_t>(level.rows) * static_cast<std::size_t>(level.columns));
  (void)CheckLevel(level);
  const Board board(level);
  fuzz::Expect(std::ssize(board.tiles) == level.rows * level.columns, "the board has a tile for each cell");
  // A copy that the taps change; `board.start` stays as it was and gives the count to compare
  // with.
  Pieces pieces = board.start;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t square = 0; square < pieces.size(); ++square) {
      const TapOutcome outcome = Tap(board, pieces, static_cast<int>(square));
      // A tap without beats moves nothing, so the pieces stand as they were.
      if (outcome.beats.empty()) continue;
      const Beat& last = outcome.beats.back();
      // The last beat holds where the tap ends: the slid squares, or those after the relay if it
      // had passages. The next tap starts from there, so the three rounds reach positions beyond
      // the opening one.
      pieces = last.relayed.passages.empty() ? last.slid : last.relayed.stepSquares;
      fuzz::Expect(pieces.size() == board.start.size(), "a tap keeps every square");
      for (const Piece& piece : pieces) {
        fuzz::Expect(piece.cell >= 0 && piece.cell < std::ssize(board.tiles), "squares stay on the board");
      }
    }
  }
  (void)board.IsSolved(pieces);
  return 0;
}
