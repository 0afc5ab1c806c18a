// Downloaded pictures, kept in a folder of their own inside the data folder.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/routine.h"

namespace dozen::kit::CUtils {

/// A picture always comes in its own size.
using PictureCallback = std::function<void(const platform::Bitmap&)>;

/// The file for an address. Its name is a digest of the whole address, so it cannot leave the cache's folder.
std::string GetLocalPath(const std::string& url);
bool IsCacheExists(const std::string& url);

/// False when the file is missing or is no picture.
bool LoadFromLocal(const PictureCallback& callback, const std::string& localPath);

/// Downloads and caches the picture, unless `useCached` finds it in the cache. After a failure the cached one
/// serves; with none, `callback` is not called. What does not decode is a failure.
Routine LoadPicture(std::string url, PictureCallback callback, bool useCached = true);
/// Downloads into the cache, and reports whether that worked.
Routine CachePicture(std::string url, std::function<void(bool)> callback = {});

/// A sprite of the picture's lower left `width` by `height` pixels.
Sprite CreateSprite(const platform::Bitmap& picture, int width, int height);

}  // namespace dozen::kit::CUtils
