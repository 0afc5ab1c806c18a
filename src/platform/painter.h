// Draw lists on an SDL renderer: what the window and the offscreen display have in common.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/display.h"
#include "platform/sdl.h"

namespace dozen::platform {

class Painter {
 public:
  explicit Painter(SdlPtr<SDL_Renderer> renderer);

  void CreateTexture(TextureId texture, PixelSize size);
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels);
  void DestroyTexture(TextureId texture);

  /// The pixels of the window that the renderer draws to.
  PixelSize OutputSize() const;

  /// Shows `frame` in `area` of the window, with black around it.
  void Present(const DrawList& frame, PixelRect area);
  Bitmap Capture(const DrawList& frame);

 private:
  void Clear(Rgba color);
  void DrawBatches(const DrawList& frame);

  SdlPtr<SDL_Renderer> renderer_;
  std::unordered_map<TextureId, SdlPtr<SDL_Texture>> textures_;
  std::vector<int> batchIndices_;
  bool reportedFailure_ = false;
};

}  // namespace dozen::platform
