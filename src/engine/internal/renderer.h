// Turns the scene into frames.
#pragma once

#include <utility>
#include <vector>

#include "engine/internal/atlas.h"

namespace dozen {

class Graphic;

class Renderer {
 public:
  static Renderer& Get();
  Renderer();

  /// Presents the scene unless it looks as it did and `force` is off. Returns whether it drew.
  bool Draw(bool force);
  platform::Bitmap Capture(platform::PixelSize size);

 private:
  /// `live` frames follow one another, so a graphic that is changing size can be told from one at rest.
  void Paint(platform::DrawList& frame, platform::PixelSize size, bool live);
  void PaintOnce(platform::DrawList& frame, platform::PixelSize size, bool live);

  platform::Display& display_;
  Atlas atlas_;
  platform::DrawList shown_;
  platform::DrawList next_;
  /// The graphics of the frame being painted, and their sizes in pixels.
  std::vector<std::pair<Graphic*, Vec2>> painted_;
};

}  // namespace dozen
