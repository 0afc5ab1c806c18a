/*
 * Loads pictures from resource paths and shares each one among all who ask for it. `LoadSprite`
 * looks in a table per game and path, then in one per file, and calls `Read` only when both are
 * empty. Loaded pictures and those from `MakeSprite` take their ids from one counter, so no two
 * share an id.
 */
#include "engine/graphics/sprite.h"

#include <cstdlib>
#include <unordered_map>

#include "engine/assets.h"
#include "engine/scenes.h"
#include "engine/statics.h"
#include "platform/files.h"
#include "platform/log.h"

namespace dozen {
namespace {

struct Sprites {
  std::unordered_map<std::string, Sprite> byResourcePath;  ///< Of each game.
  std::unordered_map<std::string, Sprite> byFile;
  int lastId = 0;
};

/// A numeric attribute of the document's root element; 0 when it is missing.
float RootAttribute(const std::string& svg, const std::string& name) {
  // The space before the name keeps "stroke-width" from passing for "width", and the 3 skips that
  // space, the equals sign and the quote. A missing attribute gives npos, which is never below the
  // end of the tag. `strtof` stops at the first character that is no number, so "64px" gives 64.
  const std::size_t root = svg.find("<svg");
  const std::size_t at = svg.find(" " + name + "=\"", root);
  return at < svg.find('>', root) ? std::strtof(&svg[at + name.size() + 3], nullptr) : 0;
}

Sprite Read(std::string_view path, const std::string& file) {
  Picture picture{.id = ++Static<Sprites>().lastId, .path = std::string(path)};
  std::string bytes = platform::ReadFile(file).value_or("");
  if (file.ends_with(".svg")) {
    picture.size = {RootAttribute(bytes, "width"), RootAttribute(bytes, "height")};
    picture.svg = std::move(bytes);
  } else {
    picture.bitmap = platform::DecodeImage(bytes).value_or(platform::Bitmap{});
    picture.size = {picture.bitmap.width, picture.bitmap.height};
  }
  // An unreadable or undecodable file ends up here too, with a size of 0.
  if (picture.size.x > 0 && picture.size.y > 0) return std::make_shared<Picture>(std::move(picture));
  Log::Error("the picture {} has no width and height", path);
  return nullptr;
}

}  // namespace

Sprite LoadSprite(std::string_view path) {
  if (path.empty()) return nullptr;
  Sprites& sprites = Static<Sprites>();
  // The entry is made before the search, so a failure stays as null and a later call for the same
  // path neither searches nor logs again.
  const auto [entry, isNew] =
      sprites.byResourcePath.try_emplace(Scenes::Active().game + "/" + std::string(path));
  if (!isNew) return entry->second;

  if (const std::optional<std::string> file = Assets::Locate(path, {".svg", ".png"})) {
    Sprite& shared = sprites.byFile[*file];
    if (!shared) shared = Read(path, *file);
    entry->second = shared;
  } else {
    Log::Error("there is no picture {}", path);
  }
  return entry->second;
}

Sprite MakeSprite(platform::Bitmap bitmap) {
  // Read before the bitmap is moved away below.
  const Vec2 size(bitmap.width, bitmap.height);
  return std::make_shared<Picture>(
      Picture{.id = ++Static<Sprites>().lastId, .size = size, .bitmap = std::move(bitmap)});
}

}  // namespace dozen
