// Where frames go: textured triangles in, a picture on the screen out.
#pragma once

#include <memory>
#include <vector>

#include "platform/bitmap.h"

namespace dozen::platform {

/// Names a texture of one display. Never 0.
using TextureId = int;

/// Position in pixels from the top left; texture coordinates from 0 to 1.
struct Vertex {
  float x, y;
  Rgba color;
  float u, v;
  bool operator==(const Vertex&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// A run of `DrawList::indices` drawn with one texture inside one clip rectangle.
struct Batch {
  TextureId texture = 0;
  PixelRect clip;
  int firstIndex = 0;
  int indexCount = 0;
  bool operator==(const Batch&) const = default;
};

/// One frame, back to front.
struct DrawList {
  PixelSize size;
  Rgba background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  bool operator==(const DrawList&) const = default;
};

class Display {
 public:
  virtual ~Display() = default;

  /// The pixels that a frame should have now. Follows the window; its shape never changes.
  virtual PixelSize Size() const = 0;

  /// A transparent texture, filtered linearly and blended by its alpha.
  virtual TextureId CreateTexture(PixelSize size) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  virtual void Present(const DrawList& frame) = 0;

  /// Draws `frame` off screen at the frame's own size and returns the opaque result.
  virtual Bitmap Capture(const DrawList& frame) = 0;
};

/// A display with no window. It starts no graphics driver before its first `Capture`.
std::unique_ptr<Display> MakeOffscreenDisplay(PixelSize size);

}  // namespace dozen::platform
