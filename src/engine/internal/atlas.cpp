/*
 * Each request becomes a key, and its patch is either known already or put on a waiting list with
 * the function that draws it. `DrawWanted` shares the rasterising with the helpers, but the
 * calling thread alone uploads the results, in list order. Small rasters go onto shelves, the
 * horizontal strips of shared pages; large ones get a texture of their own. Patches and textures
 * live until `Clear` drops them together.
 */
#include "engine/internal/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/log.h"

namespace dozen {
namespace {

using platform::Bitmap;

constexpr int kPageSide = 1024;
constexpr int kLargestPacked = kPageSide / 2;
constexpr int kShelfStep = 8;
constexpr std::int64_t kTexelBudget = std::int64_t{4} * kPageSide * kPageSide;

/// Repeats the outermost pixels once more all round, so that filtering never reaches a neighbour in the
/// atlas.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap padded{bitmap.width + 2, bitmap.height + 2, {}};
  padded.pixels.reserve(static_cast<std::size_t>(padded.width) * padded.height);
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row =
        bitmap.pixels.begin() + std::ptrdiff_t{std::clamp(y, 0, bitmap.height - 1)} * bitmap.width;
    padded.pixels.push_back(row[0]);
    padded.pixels.insert(padded.pixels.end(), row, row + bitmap.width);
    padded.pixels.push_back(row[bitmap.width - 1]);
  }
  return padded;
}

Bitmap DrawDisc(int radius, int stroke) {
  const int side = 2 * radius + 2;
  const float centre = side / 2.f;
  Bitmap disc{side, side, {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // `depth` is how far the pixel's centre lies inside the edge, so the cover climbs from 0 to
      // 1 over the pixel around it. A stroke takes away the same disc shrunk by `stroke`: with
      // radius 10 and stroke 2, depth 1 keeps 1 - 0 and depth 5 is left with 1 - 1.
      const float depth = radius - glm::length(Vec2(x, y) + 0.5f - centre);
      float cover = std::clamp(depth + 0.5f, 0.f, 1.f);
      if (stroke > 0) cover -= std::clamp(depth - stroke + 0.5f, 0.f, 1.f);
      disc.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(cover * 255)});
    }
  }
  return disc;
}

}  // namespace

// `what` has the low 32 bits of the key and `size` the next 28; anything larger would run into the
// field above. The map does not move its entries as it grows, so the reference returned and the
// pointer in `wanted_` hold until `Clear`.
template <class Draw>
const Patch& Atlas::Remember(Kind kind, std::uint64_t what, std::uint64_t size, const Draw& draw) {
  const auto [entry, isNew] =
      patches_.try_emplace(static_cast<std::uint64_t>(kind) << 60 | size << 32 | what);
  if (isNew) wanted_.push_back({&entry->second, draw});
  return entry->second;
}

// A bitmap is stored once for all widths, under size 0, and an SVG once for each width. Both
// functions hold `picture` by reference, so it must outlive the next `DrawWanted`.
const Patch& Atlas::OfPicture(const Picture& picture, int width) {
  if (picture.svg.empty())
    return Remember(Kind::Picture, picture.id, 0, [&picture] { return Drawing{picture.bitmap}; });
  return Remember(Kind::Picture, picture.id, width, [&picture, width] {
    const int height = static_cast<int>(std::ceil(width * picture.size.y / picture.size.x));
    Drawing drawing{platform::RasteriseSvg(picture.svg, {width, height})};
    if (!drawing.bitmap) drawing.error = fmt::format("the picture {} cannot be drawn", picture.path);
    return drawing;
  });
}

const Patch& Atlas::OfGlyph(char32_t character, platform::Weight weight, int emPixels) {
  // Doubling leaves the lowest bit to the weight: 20 pixels give 40 or 41, and 21 pixels start at
  // 42. This keeps keys apart only for weights of 0 and 1.
  return Remember(Kind::Glyph, character, emPixels * 2 + static_cast<int>(weight), [=, this] {
    const std::scoped_lock lock(fontsInUse_);
    platform::Glyph glyph = fonts_.Render(character, weight, emPixels);
    Drawing drawing{std::move(glyph.bitmap), {glyph.left, glyph.top}};
    if (!fonts_.Has(character))
      drawing.error = fmt::format("no font has U+{:04X}", static_cast<std::uint32_t>(character));
    return drawing;
  });
}

const Patch& Atlas::OfDisc(int radius, int stroke) {
  return Remember(Kind::Disc, stroke, radius, [=] { return Drawing{DrawDisc(radius, stroke)}; });
}

bool Atlas::DrawWanted() {
  if (wanted_.empty()) return false;
  helpers_.Begin(wanted_.size(), [this](std::size_t i) { wanted_[i].drawing = wanted_[i].draw(); });
  for (std::size_t i = 0; i < wanted_.size(); ++i) {
    helpers_.Finish(i);
    const Drawing& drawing = wanted_[i].drawing;
    if (!drawing.error.empty()) Log::Error("{}", drawing.error);
    Patch& patch = *wanted_[i].patch;
    // A raster that failed stays known as an empty patch, so it is not tried again before `Clear`.
    // The offset is set last because this assignment replaces the whole patch.
    if (drawing.bitmap) patch = Store(*drawing.bitmap);
    patch.offset = drawing.offset;
  }
  helpers_.End();
  wanted_.clear();
  return true;
}

Patch Atlas::Store(const Bitmap& bitmap) {
  if (bitmap.pixels.empty()) return {};
  const Vec2 size(bitmap.width, bitmap.height);
  if (std::max(bitmap.width, bitmap.height) > kLargestPacked) {
    const platform::TextureId texture = NewTexture({bitmap.width, bitmap.height});
    display_.UpdateTexture(texture, 0, 0, bitmap);
    return {texture, {{0, 0}, {1, 1}}, size};
  }
  const Bitmap padded = WithGutter(bitmap);
  Shelf& shelf = ShelfFor({padded.width, padded.height});
  display_.UpdateTexture(shelf.texture, shelf.x, shelf.y, padded);
  const Vec2 corner(shelf.x + 1, shelf.y + 1);
  shelf.x += padded.width;
  return {shelf.texture, {corner / float{kPageSide}, (corner + size) / float{kPageSide}}, size};
}

Atlas::Shelf& Atlas::ShelfFor(platform::PixelSize size) {
  // A height of 21 becomes 24, and shelves from 24 to 36 high will do; a taller one would leave
  // too much of its strip empty.
  const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool fitsSnugly = shelf.height >= height && shelf.height <= height * 3 / 2;
    if (fitsSnugly && shelf.x + size.width <= kPageSide) return shelf;
  }
  if (openPage_ == 0 || openPageUsed_ + height > kPageSide) {
    openPage_ = NewTexture({kPageSide, kPageSide});
    openPageUsed_ = 0;
  }
  shelves_.push_back({openPage_, 0, openPageUsed_, height});
  openPageUsed_ += height;
  return shelves_.back();
}

platform::TextureId Atlas::NewTexture(platform::PixelSize size) {
  texels_ += std::int64_t{size.width} * size.height;
  return textures_.emplace_back(display_.CreateTexture(size));
}

bool Atlas::TrimIfLarge() {
  // A frame that needs more than the budget by itself must not be rasterised anew every time.
  if (texelsOfOneFrame_ == 0) texelsOfOneFrame_ = texels_;
  // The limit is four pages, or twice what the first call to find any texels saw, if that is more:
  // 3 pages then make it 6.
  if (texels_ <= std::max(kTexelBudget, 2 * texelsOfOneFrame_)) return false;
  Clear();
  return true;
}

void Atlas::Clear() {
  for (const platform::TextureId texture : textures_) display_.DestroyTexture(texture);
  textures_.clear();
  patches_.clear();
  wanted_.clear();
  shelves_.clear();
  openPage_ = 0;
  texels_ = texelsOfOneFrame_ = 0;
}

}  // namespace dozen
