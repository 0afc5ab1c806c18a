/*
 * Finds the picture for a tile or hint piece by a linear search that compares open sides or
 * directions in any order, and returns an empty name after logging when nothing matches.
 */
#include "games/ballpath/play/mono_utils.h"

#include <algorithm>

#include "platform/log.h"

namespace dozen::Wendary {

std::string MonoUtils::SpriteOf(const TileP& tile) const {
  for (std::size_t i = 0; i < tilePs.size(); ++i) {
    if (tilePs[i].type == tile.type && std::ranges::is_permutation(tilePs[i].paths, tile.paths)) {
      // The index found in one list addresses the other, so both must keep the same order; at()
      // throws if the picture list is shorter.
      return tileSprites.at(i);
    }
  }
  Log::Error("there is no picture for a tile of kind {} with {} open sides", static_cast<int>(tile.type),
             tile.paths.size());
  return "";
}

std::string MonoUtils::SpriteOf(const std::vector<Cell>& directions) const {
  for (std::size_t i = 0; i < hintPaths.size(); ++i) {
    if (std::ranges::is_permutation(hintPaths[i], directions)) return hintSprites.at(i);
  }
  Log::Error("there is no picture for a hint that turns back on itself");
  return "";
}

}  // namespace dozen::Wendary
