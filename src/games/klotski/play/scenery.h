// Small components that dress the game's scenes.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/statics.h"

namespace dozen::Klotski {

/// Gives its node's image the sprite of the last of `levelIndexes` that the player has reached.
class BackgroundChanger : public Component {
 public:
  std::vector<int> levelIndexes;
  std::vector<std::string> sprites;

 protected:
  void OnStart() override;
};

/// Fills its node with a picture, `numRight` by `numTop` times in each of four mirrored quadrants.
class GridTile : public Component {
 public:
  GridTile(std::string tile, int numRight, int numTop)
      : tile(std::move(tile)), numRight(numRight), numTop(numTop) {}

  std::string tile;
  int numRight, numTop;

 protected:
  void OnStart() override;
};

/// Keeps its node on another's place in the world, as far as `limits` allow.
class FollowAnObject : public Component {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

  Ref<Node> followed;
  Rect limits{Vec2(-kNoLimit), Vec2(kNoLimit)};

 protected:
  void OnUpdate() override;
};

/// Takes the main camera's size as it is created.
class MovingCamera : public FollowAnObject, public Singleton<MovingCamera> {
 public:
  float orthographicSize = 0;

 protected:
  void OnCreate() override;
};

/// Puts its node's particles at `sortingOrder` within `sortingLayer`, which is one of `Order`.
class ParticleSetting : public Component {
 public:
  ParticleSetting(int sortingLayer, int sortingOrder)
      : sortingLayer(sortingLayer), sortingOrder(sortingOrder) {}

  int sortingLayer, sortingOrder;

 protected:
  void OnStart() override { node().SetOrder(sortingLayer + sortingOrder); }
};

}  // namespace dozen::Klotski
