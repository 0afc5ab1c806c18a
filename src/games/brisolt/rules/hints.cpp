/*
 * Picks the next piece to hint at and the place to show it in, and turns the hints already given
 * into text and back. Pieces of the same shape and tile order are interchangeable, so the choice
 * works on groups of twins, not on single pieces. Hints refer to pieces by their index in
 * `level.pieces`, so the text only makes sense beside the level it was written for.
 */
#include "games/brisolt/rules/hints.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace dozen::Brisolt {

std::vector<int> FindSamePieces(const GameLevel& level, int sample) {
  const PieceInfo& model = level.pieces[sample];
  std::vector<int> twins{sample};
  for (int id = 0; id < std::ssize(level.pieces); ++id) {
    // Each piece is moved onto the model's centre and compared tile by tile; the same tiles listed
    // in another order do not match.
    if (id != sample && level.pieces[id].At(model.center()) == model.defaultPositions) twins.push_back(id);
  }
  return twins;
}

std::optional<Hint> ChooseHint(const GameLevel& level, const LevelPrefs& placed,
                               const std::vector<int>& candidates) {
  // The whole candidate list is searched for pieces on the board before the tray gets its turn.
  for (const bool onBoard : {true, false}) {
    for (const int id : candidates) {
      if (level.pieces[id].isRedundant || placed[id].has_value() != onBoard) continue;
      const std::vector<int> twins = FindSamePieces(level, id);
      const auto isOnPlaceOf = [&](int piece, int owner) {
        return placed[piece] == level.pieces[owner].center();
      };
      // A piece standing in a twin's place counts as solved and needs no hint.
      if (std::ranges::any_of(twins, [&](int owner) { return isOnPlaceOf(id, owner); })) continue;

      // `id` comes first among its twins, so its own place is preferred. If piece 2 sits in the
      // place of its twin 0, a hint for 0 becomes {0, 2}.
      for (const int owner : twins) {
        const bool taken = std::ranges::any_of(twins, [&](int twin) { return isOnPlaceOf(twin, owner); });
        if (!level.pieces[owner].isRedundant && !taken) return Hint{id, owner};
      }
    }
  }
  return {};
}

std::string WriteHints(const std::vector<Hint>& hints) {
  nlohmann::json entries = nlohmann::json::array();
  // Each hint becomes a pair, such as [[0,2],[3,3]].
  for (const auto [piece, place] : hints) entries.push_back({piece, place});
  return entries.dump();
}

std::optional<std::vector<Hint>> ParseHints(const GameLevel& level, std::string_view json) try {
  std::vector<Hint> hints;
  // Empty text means no hints yet, which differs from the none returned for malformed text.
  if (json.empty()) return hints;
  const auto isPiece = [&level](const nlohmann::json& id) {
    return id.is_number_integer() && id.get<int>() >= 0 && id.get<int>() < std::ssize(level.pieces);
  };
  const nlohmann::json entries = nlohmann::json::parse(json);
  if (!entries.is_array()) return {};
  for (const nlohmann::json& entry : entries) {
    if (!entry.is_array() || entry.size() != 2 || !isPiece(entry.at(0)) || !isPiece(entry.at(1))) return {};
    hints.push_back({entry.at(0).get<int>(), entry.at(1).get<int>()});
  }
  return hints;
} catch (const std::exception&) {
  return {};
}

}  // namespace dozen::Brisolt
