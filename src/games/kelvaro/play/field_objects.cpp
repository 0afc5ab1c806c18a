/*
 * Gives the field's objects their look: sprites, colours, marks, rotation, fades and sparks. Dress
 * sets an object up from a level entry, and the colour goes through SetColor so that image and
 * mark agree. Each object keeps a single fade, and a new one replaces it.
 */
#include "games/kelvaro/play/field_objects.h"

#include "games/kelvaro/rules/design.h"
#include "style/effects.h"

namespace dozen::Kelvaro {
namespace {

// Divides the duration, so a level fade of 1.2 seconds is over after 1 second.
constexpr float kFadeHaste = 1.2f;
constexpr float kSparkReach = 0.85f;  // In cells.

// Any colour that matches none of the first four gets the square.
const char* MarkOf(Rgba color) {
  constexpr EditorSettingsInstaller kEditor;
  if (CompareRGB(color, kEditor.color1)) return "Shapes/mark_circle";
  if (CompareRGB(color, kEditor.color2)) return "Shapes/mark_triangle";
  if (CompareRGB(color, kEditor.color3)) return "Shapes/mark_heart";
  if (CompareRGB(color, kEditor.color4)) return "Shapes/mark_cross";
  return "Shapes/mark_square";
}

}  // namespace

Color ToColor(Rgba color) { return {color.r, color.g, color.b}; }

void FieldObject::ChangeTransparency(float alpha, float duration) { FadeTo(alpha, duration / kFadeHaste); }

void FieldObject::SetAlpha(float alpha) {
  // A fade still running would overwrite the alpha set here.
  fade_.Kill();
  node().SetAlpha(alpha);
}

void FieldObject::FadeTo(float alpha, float seconds) {
  fade_.Kill();
  fade_ = tween::FadeTo(node(), alpha, seconds).SetEase(Ease::Linear);
}

void FieldObject::Spark(Color color) const {
  // Beside the object, so that they stay behind when it moves on.
  const float radius = kSparkReach * kCellWidth * node().Scale().x;
  // Needs a parent to hang the sparks on. The reach follows the object's scale: at 0.5 it is 0.425
  // of a cell.
  style::Sparks(*node().Parent(), node().Position(), color, radius).SetOrder(FieldOrder::kEffects);
}

void Cell::SetType(CellType type) {
  node().Get<Image>().SetSprite(type == CellType::Blocked ? blockedCellMat : emptyCellMat);
}

void ColoredObject::SetColor(Rgba color) {
  SpriteRen->color = ToColor(color);
  ShowMark(color);
}

void ColoredObject::ShowMark(Rgba color) {
  // The mark is optional, so an object without one changes its colour alone.
  if (mark) mark->SetSprite(MarkOf(color));
}

void DirectionChanger::Dress(const SquareBlocks& entry) {
  // The base sets the colour but knows nothing of directions, so both calls are needed.
  ColoredObject::Dress(entry);
  SetDirection(entry.direction);
}

void DirectionChanger::SetDirection(Direction direction) {
  node().SetRotation(FieldObjHelper::GetAngle(direction));
}

}  // namespace dozen::Kelvaro
