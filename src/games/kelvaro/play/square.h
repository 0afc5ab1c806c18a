// A coloured square with an arrow.
#pragma once

#include "games/kelvaro/play/field_objects.h"

namespace dozen::Kelvaro {

/// Each motion replaces the one of its kind that is still running.
class Square : public ColoredObject {
 public:
  int index = 0;             ///< Among the rules' pieces.
  Ref<Node> body;            ///< All of it but the flash.
  Ref<Node> transDirection;  ///< The arrow.
  Ref<Image> spriteRenFlash;
  Ref<Node> badge;  ///< The small star that shows with the flash.

  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::PushedSquare; }
  void Dress(const SquareBlocks& entry) override;
  void ChangeTransparency(float alpha, float duration) override;

  void SetColor(Rgba color) override;
  void FadeColor(Rgba color, float duration);
  void ChangeDirection(Direction direction, float duration);
  void MoveTo(Vec2 position, float duration);
  void JumpTo(Vec2 position);
  /// Shrinks it into a teleport, or brings it back to full size.
  void ScaleBody(float scale, float duration);
  void SeeThrough(float alpha, float duration);

  /// The glow of a square that covers a star of its colour.
  void StartFlashing(Color color);
  void StopFlashing();
  bool IsFlashing() const { return spriteRenFlash->node().IsActiveSelf(); }

 private:
  Tween slide_, turn_, paint_, scale_, seeThrough_, seqFlashing_, flashFade_;
};

}  // namespace dozen::Kelvaro
