// Pictures in memory, and the ways between them and SVG or PNG data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dozen::platform {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

/// Rows from the top; alpha is not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
};

/// Draws an SVG document as large as fits `size` with its own aspect ratio. None when it does not parse.
std::optional<Bitmap> RasteriseSvg(std::string_view svg, PixelSize size);

/// Decodes PNG or JPEG bytes. None when they are neither, or when their header names more than 4096 × 4096
/// pixels.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

std::string EncodePng(const Bitmap& bitmap);

}  // namespace dozen::platform
