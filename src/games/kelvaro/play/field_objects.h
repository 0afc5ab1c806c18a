// The things that a level is shown with. They only show: where the squares are is the rules' business.
#pragma once

#include <string>

#include "engine/graphics/image.h"
#include "engine/tween.h"
#include "games/kelvaro/rules/level_data.h"

namespace dozen::Kelvaro {

/// The drawing orders within the field.
namespace FieldOrder {
inline constexpr int kTiles = 1, kFlashes = 2, kSquares = 3, kEffects = 4;
}

Color ToColor(Rgba color);

/// Goes on an object of one of the field's pools.
class FieldObject : public Component {
 public:
  virtual FieldObjectTypes FieldObjType() const = 0;

  /// Makes it show `entry`, with nothing left of what it did in an earlier level.
  virtual void Dress(const SquareBlocks& entry) = 0;
  /// Fades it with its level. Most objects are there a little before `duration` is over.
  virtual void ChangeTransparency(float alpha, float duration);
  void SetAlpha(float alpha);

  void Spark(Color color) const;

 protected:
  void FadeTo(float alpha, float seconds);

 private:
  Tween fade_;
};

class Cell : public FieldObject {
 public:
  /// Pictures, by resource path.
  std::string emptyCellMat, blockedCellMat;

  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Cell; }
  void Dress(const SquareBlocks& entry) override { SetType(entry.cellType); }
  void SetType(CellType type);
};

class ColoredObject : public FieldObject {
 public:
  Ref<Image> SpriteRen;
  /// The shape that tells the colour to a player who cannot. A direction changer has none.
  Ref<Image> mark;

  void Dress(const SquareBlocks& entry) override { SetColor(entry.color); }
  virtual void SetColor(Rgba color);

 protected:
  void ShowMark(Rgba color);
};

class Star : public ColoredObject {
 public:
  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::Star; }
};

class ColorChanger : public ColoredObject {
 public:
  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::ColorChanger; }
};

class DirectionChanger : public ColoredObject {
 public:
  FieldObjectTypes FieldObjType() const override { return FieldObjectTypes::DirectionChanger; }
  void Dress(const SquareBlocks& entry) override;
  void SetDirection(Direction direction);
};

}  // namespace dozen::Kelvaro
