// Pictures that can be drawn at any size.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "platform/bitmap.h"

namespace dozen {

/// An SVG document, or else a bitmap.
struct Picture {
  int id = 0;
  std::string path;
  Vec2 size{};
  std::string svg;
  platform::Bitmap bitmap;
};

using Sprite = std::shared_ptr<const Picture>;

/// The SVG or PNG at a resource path, read once. Null for an empty path and, with an error logged, for a
/// missing file.
Sprite LoadSprite(std::string_view path);

Sprite MakeSprite(platform::Bitmap bitmap);

}  // namespace dozen
