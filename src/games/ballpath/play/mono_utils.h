// The play scene's catalogue of templates and pictures.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/statics.h"
#include "games/ballpath/rules/tile_p.h"

namespace dozen::Wendary {

class MonoUtils : public Component, public Singleton<MonoUtils> {
 public:
  std::string tilePrefab, tileHintPrefab, ballPrefab, starPrefab;
  /// A picture for each kind of tile and set of open sides.
  std::vector<TileP> tilePs;
  std::vector<std::string> tileSprites;
  /// A picture for each set of directions that a piece of the hint can have.
  std::vector<std::vector<Cell>> hintPaths;
  std::vector<std::string> hintSprites;

  // The order of the sides does not matter. What the catalogue lacks is logged, and has no picture.
  std::string SpriteOf(const TileP& tile) const;
  std::string SpriteOf(const std::vector<Cell>& directions) const;

 protected:
  void OnCreate() override { BecomeInstance(); }
};

}  // namespace dozen::Wendary
