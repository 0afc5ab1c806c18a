/*
 * The scene is painted anew into a draw list each time, and `Draw` compares that list with the one
 * on show to decide whether to present it. Graphics ask the atlas for patches as they paint, so
 * the first pass also finds out what is missing, and a second follows once that is drawn. Sizes
 * are recorded only after both passes, so that both judge `resizing` alike.
 */
#include "engine/internal/renderer.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/device.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text.h"
#include "engine/internal/flattener.h"
#include "engine/internal/frame_steps.h"
#include "engine/statics.h"

namespace dozen {
namespace {

constexpr platform::Rgba kClearColor{0x14, 0x16, 0x3A, 0xFF};

/// How far, in screen widths, a label, which may leave its rectangle, is still painted outside a clipping
/// view.
constexpr float kOverhang = 0.25f;

platform::PixelRect ToPixelRect(const Rect& rect) {
  // Rounding the edges and not the size keeps touching rectangles together: 10.4 to 20.6 becomes
  // 10 to 21, and a neighbour that begins at 20.6 begins at 21.
  const glm::ivec2 min = glm::round(rect.min);
  const glm::ivec2 max = glm::round(rect.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool CanBeSkipped(const Graphic& graphic, bool inView, bool nearView) {
  if (graphic.StaysInRect()) return !inView;
  // A long list holds hundreds of labels. Lines, particles and paragraphs may reach any distance.
  const auto* label = nearView ? nullptr : dynamic_cast<const Text*>(&graphic);
  return label && !label->wraps;
}

}  // namespace

Renderer& Renderer::Get() { return Static<Renderer>(); }

Renderer::Renderer() : display_(Device::Current().display), atlas_(display_, Device::Current().fonts) {}

bool Renderer::Draw(bool force) {
  force |= atlas_.TrimIfLarge();
  Paint(next_, display_.Size(), true);
  if (!force && next_ == shown_) return false;
  std::swap(shown_, next_);
  display_.Present(shown_);
  return true;
}

platform::Bitmap Renderer::Capture(platform::PixelSize size) {
  // The list on show names textures that are now destroyed. Emptying it keeps the next `Draw` from
  // taking a new list for the same one.
  if (atlas_.TrimIfLarge()) shown_ = {};
  Paint(next_, size, false);
  return display_.Capture(next_);
}

// What the frame shows for the first time is missing from it until the atlas has drawn it, all together.
void Renderer::Paint(platform::DrawList& frame, platform::PixelSize size, bool live) {
  PaintOnce(frame, size, live);
  if (atlas_.DrawWanted()) PaintOnce(frame, size, live);
  if (!live) return;
  for (const auto& [graphic, pixelSize] : painted_) graphic->lastPixelSize_ = pixelSize;
}

void Renderer::PaintOnce(platform::DrawList& frame, platform::PixelSize size, bool live) {
  painted_.clear();
  frame.size = size;
  frame.background = kClearColor;
  frame.vertices.clear();
  frame.indices.clear();
  frame.batches.clear();

  const Rect screen{{0, 0}, Screen::Size()};
  const Vec2 zoom = Vec2(size.width, size.height) / screen.max;
  // Screen y points up and pixel y down: with 2000 pixels and a zoom of 2, y 0 lands on 2000 and y
  // 1000 on 0.
  const Affine screenToPixels = Affine::From({0, size.height}, {zoom.x, -zoom.y});

  Painter painter(atlas_, frame);
  for (const PlacedNode& placed : Flattener::Flatten(Flattener::Purpose::Drawing)) {
    const Vec2 scale = placed.toScreen.Scale();
    if (scale.x <= 0 || scale.y <= 0) continue;
    const Rect bounds = placed.toScreen.Bounds(placed.rect);
    const bool inView = bounds.Grown(1).Overlaps(placed.clip);
    const bool nearView =
        placed.clip == screen || bounds.Grown(kOverhang * screen.max.x).Overlaps(placed.clip);

    painter.clip = ToPixelRect(screenToPixels.Bounds(placed.clip));
    painter.alpha = placed.alpha;
    const Vec2 pixelSize = (placed.rect.Size() + 1.f) * scale * zoom;
    for (Graphic* graphic : Flattener::GraphicsOf(*placed.node)) {
      if (!graphic->IsEnabled() || CanBeSkipped(*graphic, inView, nearView)) continue;
      const Vec2 before = live ? graphic->lastPixelSize_ : pixelSize;
      painted_.emplace_back(graphic, pixelSize);
      // A last size of zero does not count as resizing, nor does a change of up to a
      // ten-thousandth, such as 0.02 at a length of 200. A capture compares the size with itself,
      // so nothing is resizing in it.
      painter.resizing = before != Vec2{} && glm::distance(before, pixelSize) > 1e-4f * glm::length(before);
      painter.toPixels = screenToPixels * placed.toScreen;
      detail::Guarded([&] { graphic->Paint(painter, placed.rect); });
    }
  }
}

}  // namespace dozen
