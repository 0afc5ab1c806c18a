// Textures that hold everything rasterised so far, packed together so that a frame takes few draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"
#include "platform/display.h"
#include "platform/fonts.h"

namespace dozen {

/// One raster's place in a texture. `texture` is 0 when there is nothing to draw.
struct Patch {
  platform::TextureId texture = 0;
  Rect uv;        ///< `min` is the raster's top left corner.
  Vec2 size{};    ///< In pixels.
  Vec2 offset{};  ///< For a glyph: from the pen to its top left corner, y up.

  /// The texture coordinates at fractions of the raster, from its lower left corner.
  Vec2 At(Vec2 fraction) const { return uv.At({fraction.x, 1 - fraction.y}); }
};

class Atlas {
 public:
  Atlas(platform::Display& display, platform::Fonts& fonts) : display_(display), fonts_(fonts) {}
  ~Atlas() { Clear(); }
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;

  const Patch& OfPicture(const Picture& picture, int width);
  const Patch& OfGlyph(char32_t character, platform::Weight weight, int emPixels);
  /// A white disc with a clear margin of one pixel; a ring when `stroke` is above 0.
  const Patch& OfDisc(int radius, int stroke);

  /// Call between frames. Starts afresh when too much has piled up, and returns whether it did.
  bool TrimIfLarge();

  /// From now on a picture that has not been rasterised at the size asked for is only noted, and shows as
  /// nothing, so that all that a frame lacks can be rasterised at once.
  void StartGathering() { gathering_ = true; }
  /// Rasterises the pictures noted, side by side on several threads, and stops gathering. Returns whether
  /// there were any.
  bool RasteriseGathered();

 private:
  enum class Kind : std::uint64_t { Picture, Glyph, Disc };
  struct Shelf {
    platform::TextureId texture;
    int x, y, height;
  };
  /// What the frame being gathered lacks, in the order asked for. A picture of `svg` may be rasterised on any
  /// thread; the rest is made by `make`, on this one.
  struct Wanted {
    Patch* patch;
    std::function<Patch()> make;
    const Picture* svg = nullptr;
    int width = 0;
    std::optional<platform::Bitmap> raster;
  };

  static std::uint64_t KeyOf(Kind kind, std::uint64_t what, std::uint64_t size);
  template <class Make>
  const Patch& Remember(Kind kind, std::uint64_t what, std::uint64_t size, const Make& make);
  Patch StoreRaster(const Picture& picture, const std::optional<platform::Bitmap>& raster);
  Patch Store(const platform::Bitmap& bitmap);
  Shelf& ShelfFor(platform::PixelSize size);
  platform::TextureId NewTexture(platform::PixelSize size);
  void Clear();

  platform::Display& display_;
  platform::Fonts& fonts_;
  std::unordered_map<std::uint64_t, Patch> patches_;
  std::vector<platform::TextureId> textures_;
  std::vector<Shelf> shelves_;
  platform::TextureId openPage_ = 0;
  int openPageUsed_ = 0;
  std::int64_t texels_ = 0;
  std::int64_t texelsOfOneFrame_ = 0;
  bool gathering_ = false;
  std::vector<Wanted> wanted_;
};

}  // namespace dozen
