/*
 * Turns draw lists into SDL geometry calls, for the window through `Present` and for an offscreen
 * picture through `Capture`. Both clear their target and then share `DrawBatches`, which finds
 * each batch's texture by its id in `textures_`. Textures therefore have to be created, and their
 * pixels uploaded, before a frame that uses them is drawn.
 */
#include "platform/painter.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace dozen::platform {
namespace {

constexpr int kPixelBytes = sizeof(Rgba);
constexpr int kBlankRows = 64;
constexpr Rgba kBlack{0, 0, 0, SDL_ALPHA_OPAQUE};

SDL_Rect ToSdl(PixelRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

Painter::Painter(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
  // Governs filled rectangles and batches without a texture; textured batches blend by the mode
  // set on their texture.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

void Painter::CreateTexture(TextureId texture, PixelSize size) {
  SdlPtr<SDL_Texture> made(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height));
  if (!made) return Log::Error("Cannot make a {}x{} texture: {}", size.width, size.height, SDL_GetError());
  SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);

  // A band at a time from one small blank: a whole page of it would cost a fault for every page of memory.
  const int rows = std::min(size.height, kBlankRows);
  const std::vector<Rgba> blank(static_cast<std::size_t>(size.width) * rows);
  // The last band may be shorter: a height of 150 is filled in bands of 64, 64 and 22 rows.
  for (int y = 0; y < size.height; y += rows) {
    const SDL_Rect band{0, y, size.width, std::min(rows, size.height - y)};
    SDL_UpdateTexture(made.get(), &band, blank.data(), size.width * kPixelBytes);
  }
  // Replaces, and so destroys, a texture that already had this id. When creation fails, the
  // earlier one stays.
  textures_[texture] = std::move(made);
}

void Painter::UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) {
  const auto found = textures_.find(texture);
  if (found == textures_.end() || pixels.pixels.empty()) return;
  const SDL_Rect area{x, y, pixels.width, pixels.height};
  SDL_UpdateTexture(found->second.get(), &area, pixels.pixels.data(), pixels.width * kPixelBytes);
}

void Painter::DestroyTexture(TextureId texture) { textures_.erase(texture); }

PixelSize Painter::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
  return size;
}

void Painter::Present(const DrawList& frame, PixelRect area) {
  const SDL_Rect viewport = ToSdl(area);
  SDL_RenderSetViewport(renderer_.get(), &viewport);
  // SDL clears the whole target whatever the viewport is. So the background colour can be the
  // clear colour only if `area` is as large as the output; otherwise black goes everywhere first,
  // and a fill without a rectangle then covers just the viewport.
  if (OutputSize() == PixelSize{area.width, area.height}) {
    Clear(frame.background);
  } else {
    Clear(kBlack);
    SDL_SetRenderDrawColor(renderer_.get(), frame.background.r, frame.background.g, frame.background.b,
                           SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), nullptr);
  }
  DrawBatches(frame);
  SDL_RenderPresent(renderer_.get());
}

Bitmap Painter::Capture(const DrawList& frame) {
  const auto [width, height] = frame.size;
  Bitmap picture{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
  const SdlPtr<SDL_Texture> target(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
  if (target && SDL_SetRenderTarget(renderer_.get(), target.get()) == 0) {
    Clear(frame.background);
    DrawBatches(frame);
    // Read while the texture is still the render target; once the target is reset, the pixels
    // would come from the window instead.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                         width * kPixelBytes);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
  } else {
    Log::Error("Cannot capture the screen: {}", SDL_GetError());
  }
  // Also reached after a failure, so the caller still gets an opaque picture of the size asked
  // for.
  for (Rgba& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return picture;
}

void Painter::Clear(Rgba color) {
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void Painter::DrawBatches(const DrawList& frame) {
  for (const Batch& batch : frame.batches) {
    // The minimum and maximum taken below need at least one index.
    if (batch.indexCount == 0 || batch.clip.width <= 0 || batch.clip.height <= 0) continue;

    // SDL checks every vertex that it is handed, so each batch hands over its own stretch alone.
    const auto indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    const auto range = std::ranges::minmax(indices);
    batchIndices_.assign(indices.begin(), indices.end());
    // Indices are made relative to the first vertex handed over. For 100, 101, 102, 102, 103, 100
    // the minimum is 100, so SDL gets 0, 1, 2, 2, 3, 0 and a count of 103 - 100 + 1 = 4 vertices
    // starting at vertex 100.
    for (int& index : batchIndices_) index -= range.min;
    const Vertex& first = frame.vertices[range.min];

    const auto texture = textures_.find(batch.texture);
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    // An id without a texture draws in the plain vertex colours. Positions, colours and texture
    // coordinates lie interleaved in `Vertex`, hence the same stride for all three.
    const int result = SDL_RenderGeometryRaw(
        renderer_.get(), texture == textures_.end() ? nullptr : texture->second.get(), &first.x,
        sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
        sizeof(Vertex), range.max - range.min + 1, batchIndices_.data(), batch.indexCount, sizeof(int));
    // Logged once in the painter's lifetime, since a lasting failure would otherwise fill the log
    // every frame.
    if (result != 0 && !std::exchange(reportedFailure_, true)) Log::Error("Cannot draw: {}", SDL_GetError());
  }
  // A clip left set would also cut the background fill of the next `Present`.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

}  // namespace dozen::platform
