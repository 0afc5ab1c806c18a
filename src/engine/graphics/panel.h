// A rounded rectangle that is sharp at any size: cards, tiles, pills, discs, frames and plain fills.
#pragma once

#include <optional>

#include "engine/graphics/graphic.h"

namespace dozen {

class Panel : public Graphic {
 public:
  /// As a radius, makes a pill or a disc.
  static constexpr float kRound = 1e6f;

  explicit Panel(Color color = kWhite, float radius = 0) : Graphic(color), radius(radius) {}

  float radius;
  /// The height of a darker lower edge, inside the rectangle.
  float lip = 0;
  /// How much lighter the top is, from 0 to 1.
  float sheen = 0;
  /// When set, the fill runs from `color` at the top to this.
  std::optional<Color> bottomColor;
  /// When above 0, only a frame this wide is drawn, inside the rectangle.
  float stroke = 0;

  void Paint(Painter& painter, const Rect& rect) override;
};

}  // namespace dozen
