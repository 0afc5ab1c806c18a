#include "games/brisolt/rules/hints.h"

#include <algorithm>

namespace dozen::Brisolt {

std::vector<int> FindSamePieces(const GameLevel& level, int sample) {
  const PieceInfo& model = level.pieces[sample];
  std::vector<int> twins{sample};
  for (int id = 0; id < std::ssize(level.pieces); ++id) {
    if (id != sample && level.pieces[id].At(model.center()) == model.defaultPositions) twins.push_back(id);
  }
  return twins;
}

std::optional<Hint> ChooseHint(const GameLevel& level, const LevelPrefs& placed,
                               const std::vector<int>& candidates) {
  for (const bool onBoard : {true, false}) {
    for (const int id : candidates) {
      if (level.pieces[id].isRedundant || placed[id].has_value() != onBoard) continue;
      const std::vector<int> twins = FindSamePieces(level, id);
      const auto isOnPlaceOf = [&](int piece, int owner) {
        return placed[piece] == level.pieces[owner].center();
      };
      if (std::ranges::any_of(twins, [&](int owner) { return isOnPlaceOf(id, owner); })) continue;

      for (const int owner : twins) {
        const bool taken = std::ranges::any_of(twins, [&](int twin) { return isOnPlaceOf(twin, owner); });
        if (!level.pieces[owner].isRedundant && !taken) return Hint{id, owner};
      }
    }
  }
  return {};
}

}  // namespace dozen::Brisolt
