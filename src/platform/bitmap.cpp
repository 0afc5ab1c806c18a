/*
 * Turns SVG, PNG and JPEG bytes into a `Bitmap` and a `Bitmap` into PNG bytes, through SDL_image.
 * Input is wrapped in a stream that reads the caller's bytes in place, the library makes a surface
 * of it, and `ToBitmap` copies the pixels out. For PNG and JPEG the size in the header is checked
 * before the decoder runs; an SVG is drawn first and then cropped.
 */
#include "platform/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "platform/sdl.h"

namespace dozen::platform {
namespace {

struct StreamCloser {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, StreamCloser>;

/// Null when there are no bytes.
Stream StreamOver(std::string_view bytes) {
  return Stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

// The rows are read as `Rgba` below, so other formats are first converted to four bytes a pixel in
// that order. A failed conversion leaves `surface` null, which the next check turns into none.
std::optional<Bitmap> ToBitmap(SdlPtr<SDL_Surface> surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
  for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
    // Steps by the pitch, as SDL may pad a row: three pixels take 12 bytes, yet the next row can
    // start at byte 16.
    const auto* row =
        reinterpret_cast<const Rgba*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + surface->w);
  }
  return bitmap;
}

/// No picture that the game shows comes near this, and a decoder would ask for the memory that a size in the
/// header names before it looked at a single pixel.
constexpr std::int64_t kMostPixels = 4096 * 4096;

int BigEndian16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// Widened before the shift, because a top half of 0x8000 must come out as 2147483648, not
// negative, for `PngSize` to refuse it.
std::int64_t BigEndian32(std::string_view bytes, std::size_t at) {
  return std::int64_t{BigEndian16(bytes, at)} << 16 | BigEndian16(bytes, at + 2);
}

/// The size that a PNG's header gives. None when there is no header.
std::optional<PixelSize> PngSize(std::string_view bytes) {
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kWidthAt = 16, kHeaderEnd = 24;
  if (bytes.size() < kHeaderEnd || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return {};
  const std::int64_t width = BigEndian32(bytes, kWidthAt), height = BigEndian32(bytes, kWidthAt + 4);
  if (width > INT32_MAX || height > INT32_MAX) return {};
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// The size that a JPEG's frame header gives. None when no frame header comes before the image data.
std::optional<PixelSize> JpegSize(std::string_view bytes) {
  constexpr unsigned char kMarker = 0xFF, kStartOfScan = 0xDA;
  const auto isFrame = [](unsigned char code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
  };
  const auto standsAlone = [](unsigned char code) { return code == 0x01 || (code >= 0xD0 && code <= 0xD8); };
  std::size_t at = 2;  // past the start of the image
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != kMarker) return {};
    const auto code = static_cast<unsigned char>(bytes[at + 1]);
    if (code == kMarker) {  // fill
      ++at;
      continue;
    }
    if (standsAlone(code)) {
      at += 2;
      continue;
    }
    if (code == kStartOfScan) return {};
    if (isFrame(code)) {
      // After the marker come two bytes of length and one of precision, then the height at 5 and
      // the width at 7.
      if (at + 9 > bytes.size()) return {};
      return PixelSize{BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5)};
    }
    // The length counts its own two bytes but not the marker: 16 moves on by 18. Even a length of
    // 0 moves on by 2, so the loop ends.
    at += 2 + static_cast<std::size_t>(BigEndian16(bytes, at + 2));
  }
  return {};
}

bool IsSmallEnough(std::optional<PixelSize> size) {
  // Limits the area, not the sides: 8192 × 2048 just passes. The product needs 64 bits, since two
  // JPEG sides of 65535 overflow an `int`.
  return size && size->width > 0 && size->height > 0 &&
         std::int64_t{size->width} * size->height <= kMostPixels;
}

/// The loader rounds its size up, so an error in the last digit adds a blank row or column.
void CropTo(Bitmap& bitmap, PixelSize size) {
  const int width = std::min(bitmap.width, size.width);
  const int height = std::min(bitmap.height, size.height);
  // Closes the rows up in place, from the top, so that no row is overwritten before it moves.
  // Cropping 5 columns to 4 moves row 1 from index 5 to 4. With the width unchanged, the `resize`
  // below is enough.
  for (std::ptrdiff_t y = 1; width < bitmap.width && y < height; ++y) {
    const auto row = bitmap.pixels.begin() + y * bitmap.width;
    std::copy(row, row + width, bitmap.pixels.begin() + y * width);
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
}

}  // namespace

std::optional<Bitmap> RasteriseSvg(std::string_view svg, PixelSize size) {
  const Stream stream = StreamOver(svg);
  if (!stream || size.width <= 0 || size.height <= 0) return std::nullopt;
  const LibraryLeaks whenTheDocumentIsEmpty;
  auto bitmap = ToBitmap(SdlPtr<SDL_Surface>(IMG_LoadSizedSVG_RW(stream.get(), size.width, size.height)));
  if (bitmap) CropTo(*bitmap, size);
  return bitmap;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
  const Stream stream = StreamOver(bytes);
  if (!stream) return std::nullopt;
  if (IMG_isPNG(stream.get())) {
    if (!IsSmallEnough(PngSize(bytes))) return std::nullopt;
    return ToBitmap(SdlPtr<SDL_Surface>(IMG_LoadPNG_RW(stream.get())));
  }
  if (IMG_isJPG(stream.get())) {
    if (!IsSmallEnough(JpegSize(bytes))) return std::nullopt;
    return ToBitmap(SdlPtr<SDL_Surface>(IMG_LoadJPG_RW(stream.get())));
  }
  return std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
  const SdlPtr<SDL_Surface> surface = SurfaceOver(bitmap);
  if (!surface || bitmap.pixels.empty()) return {};

  std::string png;
  SDL_RWops sink{};
  // The sink lives on the stack and has only a `write`, so the 0 passed to `IMG_SavePNG_RW`
  // matters: it keeps the library from closing the stream.
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return IMG_SavePNG_RW(surface.get(), &sink, 0) == 0 ? png : std::string();
}

}  // namespace dozen::platform
