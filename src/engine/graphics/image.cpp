/*
 * Paints a sprite into its node's rectangle, whole, cut down by the fill amount, or in nine
 * slices. Each path pairs corners in node units with fractions of the picture and leaves the
 * drawing to the painter.
 */
#include "engine/graphics/image.h"

#include <algorithm>

#include "engine/graphics/painter.h"

namespace dozen {

void Image::SetNativeSize() {
  if (sprite) node().SetSize(sprite->size);
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if (!sprite || rect.IsEmpty() || fillAmount <= 0) return;
  // Slicing ignores a partial fill.
  if (mode == Mode::Sliced) return PaintSliced(painter, rect);

  const Vec2 scale = rect.Size() / sprite->size;
  // The smaller scale fits both ways: a 100 by 50 picture in a 200 by 200 rectangle becomes 200 by
  // 100.
  const Rect area =
      mode == Mode::Fit ? Rect::Around(rect.Centre(), sprite->size * std::min(scale.x, scale.y)) : rect;
  if (fillAmount >= 1) return painter.DrawSprite(*sprite, area, color);
  if (fill == Fill::Radial) return PaintRadial(painter, area);

  const Rect shown{{0, 0}, fill == Fill::Horizontal ? Vec2{fillAmount, 1} : Vec2{1, fillAmount}};
  // The area and the picture are cut by the same fraction, so filling reveals the picture without
  // squeezing it. The full size is passed so that its resolution does not depend on the fill.
  painter.DrawSpritePart(*sprite, area.Size(), CornersOf({area.min, area.At(shown.max)}), CornersOf(shown),
                         color);
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
  // Borders stop at half the rectangle, or the cuts would cross in a small node.
  const Vec2 edge = glm::min(Vec2(border * borderScale), rect.Size() / 2.f);
  const Vec2 cuts[] = {rect.min, rect.min + edge, rect.max - edge, rect.max};
  const Vec2 fractions[] = {{0, 0}, border / sprite->size, 1.f - border / sprite->size, {1, 1}};
  const auto slice = [](const Vec2* lines, int x, int y) {
    return CornersOf({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      painter.DrawSpritePart(*sprite, sprite->size * borderScale, slice(cuts, x, y), slice(fractions, x, y),
                             color);
    }
  }
}

void Image::PaintRadial(Painter& painter, const Rect& rect) const {
  constexpr float kEighth = 45;  // Wedges end at the corners and the middles of the sides.
  const auto onRim = [](float degreesFromTop) {
    const Vec2 direction = Direction(90 - degreesFromTop);
    // Dividing by the larger component moves the point from a circle to the rim of the unit
    // square: 45 degrees gives (1, 1).
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const float sweep = fillAmount * 360;
  // A fill of 0.3 sweeps 108 degrees: two full wedges and one of 18.
  for (int wedge = 0; wedge * kEighth < sweep; ++wedge) {
    const Vec2 from = onRim(wedge * kEighth), to = onRim(std::min((wedge + 1) * kEighth, sweep));
    // The repeated last corner turns the quad into a triangle.
    painter.DrawSpritePart(*sprite, rect.Size(), {rect.Centre(), rect.At(from), rect.At(to), rect.At(to)},
                           {Anchor::kCentre, from, to, to}, color);
  }
}

}  // namespace dozen
