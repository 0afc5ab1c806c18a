/*
 * Picks a background and lays out tiles when its components start, and moves a following node at
 * each update.
 */
#include "games/klotski/play/scenery.h"

#include "engine/camera.h"
#include "engine/graphics/image.h"
#include "games/klotski/play/level_controller.h"

namespace dozen::Klotski {

void BackgroundChanger::OnStart() {
  std::size_t chosen = 0;
  for (std::size_t i = 0; i < levelIndexes.size(); ++i) {
    // The last match wins, so the indexes should ascend: with {1, 20, 40} and level 25, entry 1 is
    // chosen.
    if (levelIndexes[i] <= LevelController::GetCurrentLevel()) chosen = i;
  }
  node().Get<Image>().SetSprite(sprites.at(chosen));
}

void GridTile::OnStart() {
  for (int row = -numTop; row < numTop; ++row) {
    for (int column = -numRight; column < numRight; ++column) {
      Node& copy = node().AddChild("Tile");
      copy.Add<Image>(tile).SetNativeSize();
      // The half step puts tiles on both sides of the origin evenly: with `numRight` 2 the columns
      // lie at -1.5, -0.5, 0.5 and 1.5 widths.
      copy.SetPosition((Vec2(column, row) + 0.5f) * copy.Size());
    }
  }
}

void FollowAnObject::OnUpdate() {
  if (followed) node().SetWorldPosition(glm::clamp(followed->WorldPosition(), limits.min, limits.max));
}

void MovingCamera::OnCreate() {
  BecomeInstance();
  if (const Camera* main = Camera::Main()) orthographicSize = main->orthographicSize;
}

}  // namespace dozen::Klotski
