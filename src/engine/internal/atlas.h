// Textures that hold everything rasterised so far, packed together so that a frame takes few draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/internal/helpers.h"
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

/// Patches are drawn side by side on a few threads: a patch asked for the first time is empty until
/// `DrawWanted` draws it.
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

  /// Draws the patches asked for since the last call, and stores them in the order asked for, so that the
  /// atlas is laid out as if each had been drawn when it was asked for. Returns whether there were any.
  /// Whatever was asked for must still be there.
  bool DrawWanted();

  /// Call between frames. Starts afresh when too much has piled up, and returns whether it did.
  bool TrimIfLarge();

 private:
  enum class Kind : std::uint64_t { Picture, Glyph, Disc };
  struct Shelf {
    platform::TextureId texture;
    int x, y, height;
  };
  /// Made on any thread.
  struct Drawing {
    std::optional<platform::Bitmap> bitmap;  ///< None when it cannot be drawn, and `error` says why.
    Vec2 offset{};
    std::string error;
  };
  struct Wanted {
    Patch* patch;
    std::function<Drawing()> draw;
    Drawing drawing;
  };

  template <class Draw>
  const Patch& Remember(Kind kind, std::uint64_t what, std::uint64_t size, const Draw& draw);
  Patch Store(const platform::Bitmap& bitmap);
  Shelf& ShelfFor(platform::PixelSize size);
  platform::TextureId NewTexture(platform::PixelSize size);
  void Clear();

  platform::Display& display_;
  platform::Fonts& fonts_;
  /// The fonts serve one thread at a time.
  std::mutex fontsInUse_;
  std::unordered_map<std::uint64_t, Patch> patches_;
  std::vector<Wanted> wanted_;
  std::vector<platform::TextureId> textures_;
  std::vector<Shelf> shelves_;
  platform::TextureId openPage_ = 0;
  int openPageUsed_ = 0;
  std::int64_t texels_ = 0;
  std::int64_t texelsOfOneFrame_ = 0;
  Helpers helpers_;
};

}  // namespace dozen
