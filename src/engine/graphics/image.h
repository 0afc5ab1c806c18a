// A picture, tinted by its colour.
#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace dozen {

class Image : public Graphic {
 public:
  /// `Fit` keeps the picture's shape, as large as the node's rectangle allows. `Sliced` keeps its corners.
  enum class Mode { Fit, Stretch, Sliced };
  /// From the left, from the bottom, or clockwise from the top.
  enum class Fill { Horizontal, Vertical, Radial };

  explicit Image(std::string_view path = "", Color tint = kWhite) : Graphic(tint), sprite(LoadSprite(path)) {}

  Sprite sprite;
  Mode mode = Mode::Fit;
  /// For `Sliced`: the width of the border in the picture's units, and how many node units one of those
  /// takes.
  float border = 0;
  float borderScale = 1;
  /// How much of the picture shows, from 0 to 1.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;

  void SetSprite(std::string_view path) { sprite = LoadSprite(path); }
  /// Gives the node the size that the picture was drawn in.
  void SetNativeSize();

  void Paint(Painter& painter, const Rect& rect) override;

 private:
  void PaintSliced(Painter& painter, const Rect& rect) const;
  void PaintRadial(Painter& painter, const Rect& rect) const;
};

}  // namespace dozen
