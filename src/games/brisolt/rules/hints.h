// Which piece a hint shows, and where.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/brisolt/rules/level.h"

namespace dozen::Brisolt {

struct Hint {
  int piece;
  /// The piece whose place it is shown in: itself, or one just like it.
  int place;

  bool operator==(const Hint&) const = default;
};

/// `sample` first, then the other pieces that have its shape and its order of tiles.
std::vector<int> FindSamePieces(const GameLevel& level, int sample);

/// A misplaced piece before one from the tray, among `candidates`: those at rest that have had no hint.
std::optional<Hint> ChooseHint(const GameLevel& level, const LevelPrefs& placed,
                               const std::vector<int>& candidates);

/// The hints bought for a level, in the order they were shown.
std::string WriteHints(const std::vector<Hint>& hints);
/// None when the text is malformed or names a piece that the level lacks.
std::optional<std::vector<Hint>> ParseHints(const GameLevel& level, std::string_view json);

}  // namespace dozen::Brisolt
