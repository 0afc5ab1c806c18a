// The level file, and the text in which a completed board is kept:
//
//   {"positions": "0,0|1,0|0,1,1", "pieces": "0,0-1,0-2,3|0,0-6,3-r"}
//   {"piecesPrefs":[{"id":0,"boardPosition":"0,0"}]}
//
// A position with a third number is a stone. A piece lists its tiles where they belong, then its place in the
// tray, then "r" if it belongs nowhere.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/brisolt/rules/hex.h"
#include "platform/language.h"

namespace dozen::Brisolt {

namespace Const {
inline constexpr int kWorldCount = 4;
inline constexpr int MAX_LEVEL = 60;
/// The scale of the pieces in the tray.
inline constexpr float SCALED_TILE = 0.53f;
/// As many as there are pictures of tiles.
inline constexpr int kMostPieces = 12;
/// In Chinese and in English.
inline constexpr platform::Translated WORLD_NAME[kWorldCount] = {
    {"新手", "Beginner"}, {"初级", "Advanced"}, {"高级", "Master"}, {"大师", "Expert"}};
}  // namespace Const

struct PieceInfo {
  /// The first is the centre tile, by which the piece is placed.
  Cells defaultPositions;
  Cell bottomPosition{0, 0};
  bool isRedundant = false;

  Cell center() const { return defaultPositions.front(); }
  Cells At(Cell centre) const { return GetMatchPositions(defaultPositions, centre); }
  bool operator==(const PieceInfo&) const = default;
};

struct GameLevel {
  Cells slots;
  Cells stones;
  std::vector<PieceInfo> pieces;

  Cells BoardCells() const;
  Cells TrayCells() const;
  bool operator==(const GameLevel&) const = default;
};

/// `what()` says what is wrong with the text.
struct MalformedLevel : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string LevelPath(int world, int level);
/// Throws `MalformedLevel`.
GameLevel ParseLevel(std::string_view json);
std::string WriteLevel(const GameLevel& level);

/// For each piece, the cell of its centre tile while it is on the board.
using LevelPrefs = std::vector<std::optional<Cell>>;

/// Whether `cells` are all slots that no piece of `placed` covers.
bool AreFree(const GameLevel& level, const LevelPrefs& placed, const Cells& cells);
bool IsComplete(const GameLevel& level, const LevelPrefs& placed);

/// What ties a saved placement to the content that it was made on: a digest of the level's text.
std::string LevelFingerprint(std::string_view levelText);
/// With the fingerprint of the level's content, unless it is empty.
std::string WritePlacement(const LevelPrefs& placed, std::string_view fingerprint = {});
/// None when the text is malformed or its pieces do not fit. Entries for unknown pieces are passed over.
std::optional<LevelPrefs> ParsePlacement(const GameLevel& level, std::string_view json);

/// A saved placement as the level of `fingerprint` reads it.
struct SavedPlacement {
  /// None when it cannot be used.
  std::optional<LevelPrefs> placed;
  /// It cannot be used because it was made on other content of the level: it names another fingerprint, or,
  /// written before placements named one, it is well formed but its pieces do not fit.
  bool stale = false;
};
SavedPlacement ReadPlacement(const GameLevel& level, std::string_view json, std::string_view fingerprint);

std::vector<std::string> BuildListFromString(std::string_view text, char separator);

}  // namespace dozen::Brisolt
