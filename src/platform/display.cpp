/*
 * Draws frames without a visible window, and puts off starting a renderer until a picture is
 * wanted. Until then textures are kept in `waiting_` as sizes and patches. The first `Capture`
 * starts the `Painter`, replays them into it under the same ids and empties the list; from then on
 * texture calls go to the painter. OpenGL is tried first, software drawing second.
 */
#include "platform/display.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/log.h"
#include "platform/painter.h"

namespace dozen::platform {
namespace {

/// Frames are drawn to a texture, so the surface behind the renderer can be tiny.
constexpr int kStandInPixels = 16;

/// Remembers its textures as lists of updates until the first capture needs a renderer.
class OffscreenDisplay final : public Display {
 public:
  explicit OffscreenDisplay(PixelSize size) : size_(size) {}

  PixelSize Size() const override { return size_; }

  TextureId CreateTexture(PixelSize size) override {
    const TextureId texture = ++lastTexture_;
    if (painter_) {
      painter_->CreateTexture(texture, size);
    } else {
      waiting_[texture].size = size;
    }
    return texture;
  }

  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& pixels) override {
    if (painter_) return painter_->UpdateTexture(texture, x, y, pixels);
    const auto found = waiting_.find(texture);
    if (found == waiting_.end()) return;
    // Drops patches that the new one covers whole, so repeated full updates keep one copy. A 16 ×
    // 16 patch at (8, 8) goes when a 64 × 64 one arrives at (0, 0); one that sticks out stays, and
    // the newer is replayed over it.
    std::erase_if(found->second.patches, [&](const Patch& old) {
      return old.x >= x && old.y >= y && old.x + old.pixels.width <= x + pixels.width &&
             old.y + old.pixels.height <= y + pixels.height;
    });
    found->second.patches.push_back({x, y, pixels});
  }

  void DestroyTexture(TextureId texture) override {
    if (painter_) painter_->DestroyTexture(texture);
    waiting_.erase(texture);
  }

  void Present(const DrawList&) override {}

  Bitmap Capture(const DrawList& frame) override {
    const LibraryLeaks driver;
    if (!painter_) StartPainter();
    return painter_->Capture(frame);
  }

 private:
  struct Patch {
    int x, y;
    Bitmap pixels;
  };
  struct WaitingTexture {
    PixelSize size;
    std::vector<Patch> patches;
  };

  void StartPainter() {
    SdlPtr<SDL_Renderer> renderer = MakeGlRenderer();
    if (!renderer) {
      Log::Info("No OpenGL off screen ({}); drawing in software", SDL_GetError());
      renderer = MakeSoftwareRenderer();
    }
    // When both renderers fail, `painter_` is still empty and `waiting_` whole, so a later
    // `Capture` tries again.
    if (!renderer) throw std::runtime_error(fmt::format("Cannot draw off screen: {}", SDL_GetError()));

    painter_.emplace(std::move(renderer));
    for (const auto& [texture, kept] : waiting_) {
      painter_->CreateTexture(texture, kept.size);
      for (const Patch& patch : kept.patches)
        painter_->UpdateTexture(texture, patch.x, patch.y, patch.pixels);
    }
    waiting_.clear();
  }

  SdlPtr<SDL_Renderer> MakeGlRenderer() {
    // Nobody reads events here, so SDL must not turn SIGINT into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video_.emplace(SDL_INIT_VIDEO);
    // The hints are needed only while video starts; resetting them at once keeps them from
    // steering a later start of SDL video elsewhere.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!video_->Started()) return nullptr;

    window_.reset(
        SDL_CreateWindow("", 0, 0, kStandInPixels, kStandInPixels, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (!window_) return nullptr;
    return SdlPtr<SDL_Renderer>(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
  }

  SdlPtr<SDL_Renderer> MakeSoftwareRenderer() {
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, kStandInPixels, kStandInPixels, 0, SDL_PIXELFORMAT_RGBA32));
    return SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface_.get()));
  }

  PixelSize size_;
  TextureId lastTexture_ = 0;
  std::map<TextureId, WaitingTexture> waiting_;

  // Members are destroyed from the last up, so the painter and its renderer go before the surface
  // or window they draw to, and video stops last. Keep this order.
  std::optional<SdlSubsystem> video_;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Surface> surface_;
  std::optional<Painter> painter_;
};

}  // namespace

std::unique_ptr<Display> MakeOffscreenDisplay(PixelSize size) {
  return std::make_unique<OffscreenDisplay>(size);
}

}  // namespace dozen::platform
