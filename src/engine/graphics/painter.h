// The strokes that a `Graphic` draws with.
#pragma once

#include <array>
#include <span>

#include "engine/color.h"
#include "engine/graphics/sprite.h"
#include "platform/display.h"
#include "platform/fonts.h"

namespace dozen {

class Atlas;
struct Patch;

/// Takes the coordinates of the node being drawn and adds triangles to a frame. Pictures, corners and letters
/// are rasterised at the size at which they show.
class Painter {
 public:
  Painter(Atlas& atlas, platform::DrawList& frame) : atlas_(atlas), frame_(frame) {}

  Affine toPixels;
  float alpha = 1;
  platform::PixelRect clip;
  /// Set while the size is changing, when a few rounded sizes serve in place of a new one each frame.
  bool resizing = false;

  /// With `stroke` above 0, only a frame of that width.
  void RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float stroke = 0);
  void Polyline(std::span<const Vec2> points, float width, Color color);
  void Character(char32_t character, platform::Weight weight, Vec2 pen, float em, Color color);

  /// The whole picture, stretched over `rect`.
  void DrawSprite(const Picture& picture, const Rect& rect, Color tint);
  /// The part of the picture inside `fractions` (of its size, from its lower left) on the quadrilateral
  /// `corners`. `fullSize` is what the whole picture would measure at this scale.
  void DrawSpritePart(const Picture& picture, Vec2 fullSize, const std::array<Vec2, 4>& corners,
                      const std::array<Vec2, 4>& fractions, Color tint);

 private:
  float PixelsPerUnit() const;
  int RasterSize(float pixels) const;
  void Stroke(std::span<const Vec2> points, float radius, const Patch& disc, Color color);
  int BeginShape(platform::TextureId texture);
  void AddVertex(Vec2 pixel, Vec2 uv, Color color);
  void AddQuad(int a, int b, int c, int d);

  Atlas& atlas_;
  platform::DrawList& frame_;
};

/// Anticlockwise from the lower left.
std::array<Vec2, 4> CornersOf(const Rect& rect);

}  // namespace dozen
