/*
 * Reads and writes level files and saved placements, and answers whether pieces fit and whether
 * the board is full. Levels are split with `BuildListFromString` into entries, cells and numbers,
 * and any flaw surfaces as `MalformedLevel`. A placement is replayed piece by piece through
 * `AreFree`, the same test that judges a set of cells against a board. `ReadPlacement` wraps
 * `ParsePlacement` to tell a save made on other content from one that is malformed. The placement
 * readers catch exceptions and answer with none, whereas `ParseLevel` lets them out.
 */
#include "games/brisolt/rules/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "platform/strings.h"

namespace dozen::Brisolt {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any screen.
constexpr int kLargestCoordinate = 1000;

int ParseCoordinate(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  // Both bounds are passed along, so 1000 is accepted and 1001 ends in the exception below.
  const std::optional<int> number = ParseNumber(text, -kLargestCoordinate, kLargestCoordinate);
  if (!number) throw MalformedLevel(fmt::format("\"{}\" is no column or row", text));
  return *number;
}

Cell ConvertToVector2(std::string_view text) {
  const std::vector<std::string> numbers = BuildListFromString(text, ',');
  // Numbers after the second are ignored, which lets a stone such as "0,1,1" be read as the cell
  // (0,1).
  if (numbers.size() < 2) throw MalformedLevel(fmt::format("\"{}\" is no cell", text));
  return {ParseCoordinate(numbers[0]), ParseCoordinate(numbers[1])};
}

std::string ConvertToString(Cell cell) { return fmt::format("{},{}", cell.x, cell.y); }

// Works from the back: "0,0-6,3-r" loses its "r", then gives (6,3) as the tray place and leaves
// (0,0) as the only tile.
PieceInfo ParsePiece(std::string_view entry) {
  std::vector<std::string> parts = BuildListFromString(entry, '-');
  PieceInfo piece{.isRedundant = !parts.empty() && parts.back() == "r"};
  if (piece.isRedundant) parts.pop_back();
  // One part for the tray and at least one tile. `center()` and `At()` take the first tile
  // unchecked and rely on this.
  if (parts.size() < 2) throw MalformedLevel("a piece has no tiles");
  piece.bottomPosition = ConvertToVector2(parts.back());
  parts.pop_back();
  for (const std::string& part : parts) piece.defaultPositions.push_back(ConvertToVector2(part));
  return piece;
}

std::string TextMember(const Json& object, const char* name) {
  // The check must come first: indexing a const object by a missing key is undefined. `contains`
  // is also false for anything that is not an object.
  if (!object.contains(name) || !object[name].is_string())
    throw MalformedLevel(fmt::format("it has no \"{}\"", name));
  return object[name];
}

// The cells under the placed pieces. `placed` is indexed like `level.pieces` and must not be
// longer.
Cells Covered(const GameLevel& level, const LevelPrefs& placed) {
  Cells covered;
  for (std::size_t id = 0; id < placed.size(); ++id) {
    if (placed[id]) std::ranges::copy(level.pieces[id].At(*placed[id]), std::back_inserter(covered));
  }
  return covered;
}

}  // namespace

std::vector<std::string> BuildListFromString(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (const std::string_view part : Split(text, separator)) {
    // Empty parts are dropped, so "0,0||1,0" gives two entries and empty text gives none.
    if (!part.empty()) parts.emplace_back(part);
  }
  return parts;
}

Cells GameLevel::BoardCells() const {
  Cells cells = slots;
  cells.insert(cells.end(), stones.begin(), stones.end());
  return cells;
}

Cells GameLevel::TrayCells() const {
  Cells cells;
  for (const PieceInfo& piece : pieces)
    std::ranges::copy(piece.At(piece.bottomPosition), std::back_inserter(cells));
  return cells;
}

std::string LevelPath(int world, int level) { return fmt::format("Levels/World_{}/Level_{}", world, level); }

GameLevel ParseLevel(std::string_view json) {
  // Parsing without exceptions yields a discarded value for bad JSON. `TextMember` then finds no
  // "positions" in it and throws `MalformedLevel`, so callers meet a single exception type.
  const Json root = Json::parse(json, nullptr, false);
  GameLevel level;
  for (const std::string& entry : BuildListFromString(TextMember(root, "positions"), '|')) {
    (BuildListFromString(entry, ',').size() == 2 ? level.slots : level.stones)
        .push_back(ConvertToVector2(entry));
  }
  for (const std::string& entry : BuildListFromString(TextMember(root, "pieces"), '|'))
    level.pieces.push_back(ParsePiece(entry));
  // Later code may count on at least one slot and one piece.
  if (level.slots.empty() || level.pieces.empty()) throw MalformedLevel("it has no slots or no pieces");
  if (level.pieces.size() > Const::kMostPieces) throw MalformedLevel("it has too many pieces");
  return level;
}

// Slots are written before stones, so a file that mixed them comes back in another order, though
// each list keeps its own. The ordered JSON type keeps "positions" ahead of "pieces".
std::string WriteLevel(const GameLevel& level) {
  std::vector<std::string> positions, pieces;
  for (const Cell slot : level.slots) positions.push_back(ConvertToString(slot));
  // The third number is what makes `ParseLevel` file the cell under stones: (2,3) becomes "2,3,1".
  for (const Cell stone : level.stones) positions.push_back(ConvertToString(stone) + ",1");
  for (const PieceInfo& piece : level.pieces) {
    std::string& entry = pieces.emplace_back();
    for (const Cell tile : piece.defaultPositions) entry += ConvertToString(tile) + "-";
    entry += ConvertToString(piece.bottomPosition) + (piece.isRedundant ? "-r" : "");
  }
  const auto joined = [](const auto& entries) { return fmt::format("{}", fmt::join(entries, "|")); };
  return Json{{"positions", joined(positions)}, {"pieces", joined(pieces)}}.dump(2) + "\n";
}

// A piece still listed in `placed` blocks its own cells, so take it out before testing a new place
// for it.
bool AreFree(const GameLevel& level, const LevelPrefs& placed, const Cells& cells) {
  const Cells covered = Covered(level, placed);
  return std::ranges::all_of(
      cells, [&](Cell cell) { return Contains(level.slots, cell) && !Contains(covered, cell); });
}

// Only coverage counts: pieces need not be in the places the level lists for them.
bool IsComplete(const GameLevel& level, const LevelPrefs& placed) {
  const Cells covered = Covered(level, placed);
  return std::ranges::all_of(level.slots, [&](Cell slot) { return Contains(covered, slot); });
}

std::string LevelFingerprint(std::string_view levelText) {
  // 64-bit FNV-1a: the same on every machine and in every build.
  std::uint64_t hash = 0xcbf29ce484222325;
  // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
  // change the digest from one platform to another.
  for (const char c : levelText) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

std::string WritePlacement(const LevelPrefs& placed, std::string_view fingerprint) {
  Json entries = Json::array();
  for (std::size_t id = 0; id < placed.size(); ++id) {
    // Pieces in the tray get no entry; their absence says where they are.
    if (placed[id]) entries.push_back({{"id", id}, {"boardPosition", ConvertToString(*placed[id])}});
  }
  Json root{{"piecesPrefs", entries}};
  if (!fingerprint.empty()) root["level"] = fingerprint;
  return root.dump();
}

namespace {

/// The pieces of a saved placement, each with the cell of its centre, those of unknown pieces passed over.
/// Throws when the text is malformed.
std::vector<std::pair<std::size_t, Cell>> ReadEntries(const Json& root, std::size_t pieces) {
  std::vector<std::pair<std::size_t, Cell>> entries;
  for (const Json& entry : root.at("piecesPrefs")) {
    // `get` would quietly cut 1.5 down to 1, so fractions are refused here.
    if (!entry.at("id").is_number_integer()) throw std::invalid_argument("a piece is not a number");
    const auto id = entry.at("id").get<std::size_t>();
    // A negative id wraps to a huge unsigned value and is passed over like an unknown piece,
    // without a look at its position.
    if (id < pieces) entries.emplace_back(id, ConvertToVector2(TextMember(entry, "boardPosition")));
  }
  return entries;
}

}  // namespace

// Empty text is a valid placement with every piece in the tray.
std::optional<LevelPrefs> ParsePlacement(const GameLevel& level, std::string_view json) try {
  LevelPrefs placed(level.pieces.size());
  if (json.empty()) return placed;
  for (const auto& [id, centre] : ReadEntries(Json::parse(json), placed.size())) {
    // The first entry for a piece wins; repeats are skipped without being tested.
    if (placed[id]) continue;
    // Tested against the pieces accepted so far, so one that overlaps an earlier piece or leaves
    // the slots rejects the whole placement.
    if (!AreFree(level, placed, level.pieces[id].At(centre))) return {};
    placed[id] = centre;
  }
  return placed;
} catch (const std::exception&) {
  return {};
}

SavedPlacement ReadPlacement(const GameLevel& level, std::string_view json,
                             std::string_view fingerprint) try {
  if (json.empty()) return {LevelPrefs(level.pieces.size())};
  const Json root = Json::parse(json);
  const bool named = root.is_object() && root.contains("level");
  // Another fingerprint makes the save stale, but a "level" that is not text is malformed, hence
  // not stale.
  if (named && root.at("level") != Json(std::string(fingerprint)))
    return {.stale = root.at("level").is_string()};
  SavedPlacement saved{ParsePlacement(level, json)};
  // `ParsePlacement` gives none both for malformed text and for pieces that do not fit. Reading
  // the entries again separates the two: malformed ones throw and end in the handler with `stale`
  // false, and well-formed ones go on to be marked stale.
  if (!saved.placed && !named) {
    (void)ReadEntries(root, level.pieces.size());
    saved.stale = true;
  }
  return saved;
} catch (const std::exception&) {
  return {};
}

}  // namespace dozen::Brisolt
