// One end of a pair of teleports.
#pragma once

#include <vector>

#include "games/kelvaro/play/field_objects.h"

namespace dozen::Kelvaro {

/// A ring of lamps around which a light runs.
class TeleportBehaviour : public Component {
 public:
  float flashTime = 0.14f;  ///< Seconds for which each lamp is lit.
  float shakeTime = 0.14f;
  std::vector<Ref<Image>> animSprites;    ///< The lamps.
  std::vector<Ref<Image>> strokeSprites;  ///< What lies inside them.
  Rgba ColorNormal{1, 1, 1, 1}, ColorPressed{1, 1, 1, 1};

  void SetColors(Rgba normal, Rgba pressed);
  /// Swells and shrinks back, once.
  void Shake();
  /// Holds the running light, which then starts again from the first lamp.
  void Rest(float seconds) { runningFor_ = -seconds; }

 protected:
  void OnEnable() override { runningFor_ = 0; }
  void OnUpdate() override;

 private:
  float runningFor_ = 0;
  Tween shake_;
};

class Teleport : public FieldObject {
 public:
  Ref<TeleportBehaviour> teleportBehav;
  /// The shape that tells the two pairs apart.
  Ref<Image> mark;

  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Teleport; }
  /// An entry whose colour is that of neither pair leaves it as it was.
  void Dress(const SquareBlocks& entry) override;
  void ChangeTransparency(float alpha, float duration) override;

  Rgba NormalColor() const { return teleportBehav->ColorNormal; }
  void Shake() { teleportBehav->Shake(); }
};

}  // namespace dozen::Kelvaro
