/*
 * Turns boxes, strokes, characters and pictures into textured triangles in pixel coordinates,
 * appended to the frame in drawing order. Each drawing method works out a raster size from the
 * current scale, fetches a matching patch from the atlas, then calls `BeginShape` before adding
 * vertices and quads. That order matters: `BeginShape` needs the patch's texture, opens the batch
 * in which `AddQuad` counts its indices, and returns the number of the shape's first vertex.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/internal/atlas.h"

namespace dozen {
namespace {

constexpr int kLargestRaster = 2048;
constexpr int kLargestRadius = 512;
constexpr float kSmallestRoundedSize = 8;

/// A turn sharper than this (as the cosine of its angle) gets a round corner in place of a mitre.
constexpr float kGentleTurn = 0.85f;

/// The most that one piece of a round corner turns.
constexpr float kCornerStepDegrees = 12;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

/// Whether the inside of the corner between two legs can be mitred without reaching past their middles.
bool HasRoomToTurn(Vec2 before, Vec2 after, float radius) {
  // Both legs must have some length, which `Polyline` ensures by skipping points that nearly
  // coincide.
  const float cosine = glm::dot(glm::normalize(before), glm::normalize(after));
  if (cosine >= kGentleTurn) return true;
  const float room = std::min(glm::length(before), glm::length(after)) / 2;
  // A mitre reaches back along each leg by the radius times the tangent of half the turn. This is
  // that test squared, without a division: at a right angle the radius may be at most half the
  // shorter leg. A full reversal fails it.
  return radius * radius * (1 - cosine) <= room * room * (1 + cosine);
}

// Scaling by 256 gives each byte an equal share of the range: 0.5 becomes 128, and 1 is clamped to
// 255.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel * 256, 0.f, 255.f)); }

}  // namespace

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  // Anticlockwise from the lower left; `AddQuad` needs its corners in order around the outline.
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

float Painter::PixelsPerUnit() const {
  const Vec2 scale = toPixels.Scale();
  // The larger scale keeps an unevenly stretched shape from being rastered too coarsely.
  return std::max(scale.x, scale.y);
}

int Painter::RasterSize(float pixels) const {
  // While resizing, sizes round up to half powers of two, so a growing shape needs few different
  // rasters: 20 becomes about 22.6, and then 23.
  if (resizing) pixels = std::exp2(std::ceil(2 * std::log2(std::max(pixels, kSmallestRoundedSize))) / 2);
  return static_cast<int>(std::lround(std::clamp<float>(pixels, 1, kLargestRaster)));
}

int Painter::BeginShape(platform::TextureId texture) {
  std::vector<platform::Batch>& batches = frame_.batches;
  // Neighbouring shapes with the same texture and clip share a batch; a change in either starts a
  // new one.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    batches.push_back({texture, clip, static_cast<int>(frame_.indices.size()), 0});
  }
  return static_cast<int>(frame_.vertices.size());
}

void Painter::AddVertex(Vec2 pixel, Vec2 uv, Color color) {
  frame_.vertices.push_back(
      {pixel.x, pixel.y, {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * alpha)}, uv.x, uv.y});
}

void Painter::AddQuad(int a, int b, int c, int d) {
  frame_.indices.insert(frame_.indices.end(), {a, b, c, a, c, d});
  frame_.batches.back().indexCount += 6;
}

// A disc cut into nine: its quarters are the corners, and its middle lines are drawn out along the sides.
void Painter::RoundedRect(const Rect& rect, float radius, Color top, Color bottom, float stroke) {
  if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
  const Vec2 size = rect.Size();
  const float pixelsPerUnit = PixelsPerUnit();
  // The radius is at least the stroke, so that the ring can hold it, and at most half the shorter
  // side, so that corners do not cross.
  radius = std::min({std::max(radius, stroke), size.x / 2, size.y / 2});

  if (radius <= 0) {
    constexpr int kSolidRadius = 4;
    const Patch& solid = atlas_.OfDisc(kSolidRadius, 0);
    const int first = BeginShape(solid.texture);
    // All four corners use the middle of a full disc, giving a flat fill that only the two colours
    // shade.
    for (const Vec2 corner : CornersOf(rect))
      AddVertex(toPixels * corner, solid.uv.Centre(), corner.y == rect.max.y ? top : bottom);
    return AddQuad(first, first + 1, first + 2, first + 3);
  }

  const int texels = std::min(RasterSize(radius * pixelsPerUnit), kLargestRadius);
  // The stroke is scaled to the raster: 2 of a radius of 10 on 20 texels is 4. It never rounds
  // down to nothing.
  const int strokeTexels =
      stroke > 0 ? std::max(static_cast<int>(std::lround(stroke / radius * texels)), 1) : 0;
  const Patch& disc = atlas_.OfDisc(texels, strokeTexels);
  // One texel in node units; the outer cuts lie that far outside the rectangle.
  const float margin = radius / texels;
  const Vec2 cuts[] = {rect.min - margin, rect.min + radius, rect.max - radius, rect.max + margin};
  constexpr float kFractions[] = {0, 0.5f, 0.5f, 1};

  const int first = BeginShape(disc.texture);
  for (int y = 0; y < 4; ++y) {
    // The outer rows lie slightly beyond 0 and 1, so the mix can overshoot; `Byte` clamps the
    // result.
    const Color color = bottom.MixedWith(top, (cuts[y].y - rect.min.y) / size.y);
    for (int x = 0; x < 4; ++x) {
      AddVertex(toPixels * Vec2{cuts[x].x, cuts[y].y}, disc.At({kFractions[x], kFractions[y]}), color);
    }
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const bool hollow = stroke > 0 && x == 1 && y == 1;
      // An outline leaves its middle open. Columns or rows without extent are skipped too, as in a
      // circle, where the radius is half the size.
      if (hollow || cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) continue;
      const int corner = first + 4 * y + x;
      AddQuad(corner, corner + 1, corner + 5, corner + 4);
    }
  }
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color) {
  if (points.empty() || width <= 0 || color.a <= 0) return;
  const int texels = std::min(RasterSize(width / 2 * PixelsPerUnit()), kLargestRadius);
  const Patch& disc = atlas_.OfDisc(texels, 0);
  // Widened by one texel, as the patch spans that margin around the disc.
  const float radius = width / 2 * (texels + 1) / texels;

  std::vector<Vec2> run{points.front()};
  // The first point meets itself and is skipped, so a single point stays a run of one and is drawn
  // as a dot.
  for (const Vec2 point : points) {
    const Vec2 last = run.back();
    if (glm::distance(point, last) < width / 1000) continue;
    // A corner too tight to mitre ends the run at the last point, and the next run starts there
    // with its own round end.
    if (run.size() > 1 && !HasRoomToTurn(last - run.end()[-2], point - last, radius)) {
      Stroke(run, radius, disc, color);
      run = {last};
    }
    run.push_back(point);
  }
  Stroke(run, radius, disc, color);
}

// One ribbon with half a disc at each end; it never overlaps itself, so it can be translucent.
void Painter::Stroke(std::span<const Vec2> points, float radius, const Patch& disc, Color color) {
  const int legs = static_cast<int>(points.size()) - 1;
  const auto heading = [&](int leg) {
    // Clamping repeats the first and last headings beyond the ends, so end points count as
    // straight. A dot has no legs and faces right.
    leg = std::max(std::min(leg, legs - 1), 0);
    return legs == 0 ? Vec2{1, 0} : glm::normalize(points[leg + 1] - points[leg]);
  };
  const int first = BeginShape(disc.texture);
  // A rib is three vertices: the right edge, the middle and the left edge.
  const auto addRib = [&](Vec2 centre, Vec2 right, Vec2 left, float u) {
    AddVertex(toPixels * (centre + right * radius), disc.At({u, 0}), color);
    AddVertex(toPixels * centre, disc.At({u, 0.5f}), color);
    AddVertex(toPixels * (centre + left * radius), disc.At({u, 1}), color);
  };

  // From here to the first point the texture runs from 0 to its middle, which draws half a disc;
  // straight parts then stay at the middle.
  addRib(points.front() - heading(0) * radius, -LeftOf(heading(0)), LeftOf(heading(0)), 0);
  for (int i = 0; i <= legs; ++i) {
    const Vec2 before = heading(i - 1), after = heading(i);
    const float cosine = glm::dot(before, after);
    // The length is 1 over the cosine of half the turn, which keeps the width constant: turning
    // from (1, 0) to (0, 1) gives (-1, 1). `Polyline` splits at reversals, where the divisor would
    // be 0.
    const Vec2 mitre = LeftOf(before + after) / (1 + cosine);
    if (cosine >= kGentleTurn) {
      addRib(points[i], -mitre, mitre, 0.5f);
      continue;
    }
    // The inner edge waits at the mitre while the outer one swings round.
    const float turn = AngleOf({cosine, glm::dot(LeftOf(before), after)});
    // A turn of 90 degrees takes 8 steps, and so 9 ribs.
    const int steps = static_cast<int>(std::ceil(std::abs(turn) / kCornerStepDegrees));
    for (int step = 0; step <= steps; ++step) {
      const Vec2 left = LeftOf(Direction(AngleOf(before) + turn * step / steps));
      addRib(points[i], turn > 0 ? -left : -mitre, turn > 0 ? mitre : left, 0.5f);
    }
  }
  addRib(points.back() + heading(legs) * radius, -LeftOf(heading(legs)), LeftOf(heading(legs)), 1);

  // Every vertex since `first` belongs to this stroke, so each rib can be joined to the next by
  // two quads, one on either side of the middle.
  for (int rib = first; rib + 3 < static_cast<int>(frame_.vertices.size()); rib += 3) {
    AddQuad(rib, rib + 3, rib + 4, rib + 1);
    AddQuad(rib + 1, rib + 4, rib + 5, rib + 2);
  }
}

void Painter::Character(char32_t character, platform::Weight weight, Vec2 pen, float em, Color color) {
  const int emPixels = std::min(RasterSize(em * PixelsPerUnit()), kLargestRadius);
  const Patch& glyph = atlas_.OfGlyph(character, weight, emPixels);
  if (glyph.texture == 0) return;

  const float texel = em / emPixels;
  const Vec2 topLeft = pen + glyph.offset * texel;
  // y runs up, so the glyph's height is subtracted from its top.
  const Rect box{topLeft - Vec2{0, glyph.size.y * texel}, topLeft + Vec2{glyph.size.x * texel, 0}};
  // Upright text at rest stands on a row of pixels, which keeps its horizontal strokes crisp.
  const float baseline = (toPixels * pen).y;
  // A baseline at 10.3 moves the glyph by -0.3. Turned or resizing text is left alone, since
  // snapping would make it jump.
  const Vec2 snap{0, resizing || toPixels.xAxis.y != 0 ? 0 : std::round(baseline) - baseline};

  const int first = BeginShape(glyph.texture);
  for (const Vec2 corner : CornersOf({{0, 0}, {1, 1}}))
    AddVertex(toPixels * box.At(corner) + snap, glyph.At(corner), color);
  AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::DrawSprite(const Picture& picture, const Rect& rect, Color tint) {
  DrawSpritePart(picture, rect.Size(), CornersOf(rect), CornersOf({{0, 0}, {1, 1}}), tint);
}

void Painter::DrawSpritePart(const Picture& picture, Vec2 fullSize, const std::array<Vec2, 4>& corners,
                             const std::array<Vec2, 4>& fractions, Color tint) {
  if (tint.a <= 0) return;
  // Pixels per picture unit on each axis. A 100 by 50 picture drawn 200 by 200 at one pixel per
  // unit gives (2, 4); the larger asks for a raster 400 wide. The cap holds the longer side to the
  // largest raster.
  const Vec2 zoom = fullSize * toPixels.Scale() / picture.size;
  const float largestZoom = kLargestRaster / std::max(picture.size.x, picture.size.y);
  const Patch& patch =
      atlas_.OfPicture(picture, RasterSize(picture.size.x * std::min(std::max(zoom.x, zoom.y), largestZoom)));
  if (patch.texture == 0) return;

  const int first = BeginShape(patch.texture);
  // Corners and fractions pair up by index, so callers may pass any cut of the picture, even a
  // triangle with a repeated corner.
  for (int i = 0; i < 4; ++i) AddVertex(toPixels * corners[i], patch.At(fractions[i]), tint);
  AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace dozen
