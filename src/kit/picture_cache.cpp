/*
 * Fetches pictures over HTTP and keeps them as files named by a digest of their address.
 * LoadPicture can try the cache before the network and falls back on it after a failure, while
 * CachePicture only downloads. Both check the response once a frame and write it only after it has
 * decoded, so an error page cannot replace a good file.
 */
#include "kit/picture_cache.h"

#include <algorithm>

#include "engine/device.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"

namespace dozen::kit::CUtils {
namespace {

std::string CacheName(const std::string& url) { return "pictures/" + platform::DigestName(url); }

std::shared_ptr<const platform::HttpResponse> Fetch(const std::string& url) {
  return Device::Current().http.Send({.url = url});
}

std::optional<platform::Bitmap> Decode(const platform::HttpResponse& response) {
  return response.Succeeded() ? platform::DecodeImage(response.body) : std::nullopt;
}

// Stores the bytes as received, so each load from the cache decodes them again.
bool Keep(const std::string& url, const std::string& bytes) {
  if (platform::WriteFileAtomically(GetLocalPath(url), bytes)) return true;
  Log::Warning("Could not write a picture to the cache");
  return false;
}

}  // namespace

std::string GetLocalPath(const std::string& url) { return Device::Current().data.PathOf(CacheName(url)); }
bool IsCacheExists(const std::string& url) { return Device::Current().data.Exists(CacheName(url)); }

bool LoadFromLocal(const PictureCallback& callback, const std::string& localPath) {
  const auto bytes = platform::ReadFile(localPath);
  const auto picture = bytes ? platform::DecodeImage(*bytes) : std::nullopt;
  if (picture) callback(*picture);
  return picture.has_value();
}

Routine LoadPicture(std::string url, PictureCallback callback, bool useCached) {
  // A cached file that does not decode counts as a miss and is fetched anew.
  if (useCached && LoadFromLocal(callback, GetLocalPath(url))) co_return;
  const auto response = Fetch(url);
  while (!response->done) co_await NextFrame();
  if (const auto picture = Decode(*response)) {
    // The result is ignored: a failed write costs the cache entry, not the picture.
    Keep(url, response->body);
    callback(*picture);
  } else {
    // Also reached with `useCached` false, which skips only the first look.
    LoadFromLocal(callback, GetLocalPath(url));
  }
}

Routine CachePicture(std::string url, std::function<void(bool)> callback) {
  const auto response = Fetch(url);
  while (!response->done) co_await NextFrame();
  const bool cached = Decode(*response) && Keep(url, response->body);
  if (callback) callback(cached);
}

Sprite CreateSprite(const platform::Bitmap& picture, int width, int height) {
  platform::Bitmap part{std::clamp(width, 0, picture.width), std::clamp(height, 0, picture.height)};
  // The lower part is the last rows. For 60 by 50 of a 100 by 80 picture this copies rows 30 to
  // 79, the first 60 pixels of each. Larger requests are cut to the picture's size.
  for (int row = picture.height - part.height; row < picture.height; ++row) {
    const auto start = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width;
    part.pixels.insert(part.pixels.end(), start, start + part.width);
  }
  return MakeSprite(std::move(part));
}

}  // namespace dozen::kit::CUtils
