/*
 * Animates a square with one stored tween for each kind of motion, so that a slide, a turn and a
 * repaint can overlap while a new motion ends only its own predecessor. The flash is a layer
 * beside the body: StartFlashing shows it, StopFlashing hides it, and IsFlashing reads that same
 * active state. Dress ends the body's motions, applies the entry's direction and colour, and hides
 * the flash.
 */
#include "games/kelvaro/play/square.h"

#include <cmath>

#include "style/effects.h"

namespace dozen::Kelvaro {
namespace {

constexpr float kFlashSwell = 1.2f, kFlashSwellSeconds = 0.6f;
constexpr float kFlashFadeSeconds = 0.4f;

void Replace(Tween& running, Tween next) { std::exchange(running, next).Kill(); }

}  // namespace

void Square::Dress(const SquareBlocks& entry) {
  // Killed first, since a tween still running would write over the values set below. paint_ is not
  // in the list because SetColor kills it.
  for (const Tween& motion : {slide_, turn_, scale_, seeThrough_}) motion.Kill();
  body->SetScale(1).SetAlpha(1);
  transDirection->SetRotation(FieldObjHelper::GetAngle(entry.direction));
  SetColor(entry.color);
  StopFlashing();
}

void Square::ChangeTransparency(float alpha, float duration) {
  StopFlashing();
  ColoredObject::ChangeTransparency(alpha, duration);
}

void Square::SetColor(Rgba color) {
  paint_.Kill();
  ColoredObject::SetColor(color);
}

void Square::FadeColor(Rgba color, float duration) {
  Replace(paint_, tween::ColorTo(*SpriteRen, ToColor(color), duration).SetEase(Ease::Linear));
  ShowMark(color);
}

void Square::ChangeDirection(Direction direction, float duration) {
  const float now = transDirection->Rotation();
  // std::remainder gives a turn between -180 and 180 degrees. From 0 to 270 it yields -90, so the
  // arrow goes a quarter back instead of three quarters on. The sum may leave the range 0 to 360,
  // which the next call evens out.
  const float shortestTurn = std::remainder(FieldObjHelper::GetAngle(direction) - now, 360.f);
  Replace(turn_, tween::RotateTo(*transDirection, now + shortestTurn, duration).SetEase(Ease::InOutBack));
}

void Square::MoveTo(Vec2 position, float duration) {
  Replace(slide_, tween::MoveTo(node(), position, duration));
}

void Square::JumpTo(Vec2 position) {
  slide_.Kill();
  node().SetPosition(position);
}

void Square::ScaleBody(float scale, float duration) {
  Replace(scale_, tween::ScaleTo(*body, scale, duration));
}

void Square::SeeThrough(float alpha, float duration) {
  Replace(seeThrough_, tween::FadeTo(*body, alpha, duration).SetEase(Ease::Linear));
}

void Square::StartFlashing(Color color) {
  Node& flashCircle = spriteRenFlash->node().SetActive(true).SetScale(1).SetAlpha(0);
  spriteRenFlash->color = color.WithAlpha(spriteRenFlash->color.a);
  Replace(flashFade_, tween::FadeTo(flashCircle, 1, kFlashFadeSeconds).SetEase(Ease::Linear));
  Replace(seqFlashing_, tween::ScaleTo(flashCircle, kFlashSwell, kFlashSwellSeconds)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(Tween::kForever, LoopKind::PingPong));
  style::PopIn(badge->SetActive(true));
}

void Square::StopFlashing() {
  seqFlashing_.Kill();
  spriteRenFlash->node().SetActive(false);
  badge->SetActive(false);
}

}  // namespace dozen::Kelvaro
