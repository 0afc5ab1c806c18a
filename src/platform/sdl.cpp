#include "platform/sdl.h"

#include <mutex>

#ifdef DOZEN_SANITIZE
#include <sanitizer/lsan_interface.h>
#endif

namespace dozen::platform {
namespace {

// SDL counts the users of its subsystems without a lock, and sound starts on a thread of its own.
std::mutex subsystemMutex;

}  // namespace

SdlSubsystem::SdlSubsystem(Uint32 flag) : flag_(flag) {
  const std::scoped_lock lock(subsystemMutex);
  started_ = SDL_InitSubSystem(flag) == 0;
}

SdlSubsystem::~SdlSubsystem() {
  const std::scoped_lock lock(subsystemMutex);
  if (started_) SDL_QuitSubSystem(flag_);
}

#ifdef DOZEN_SANITIZE
LibraryLeaks::LibraryLeaks() { __lsan_disable(); }
LibraryLeaks::~LibraryLeaks() { __lsan_enable(); }
#else
LibraryLeaks::LibraryLeaks() = default;
LibraryLeaks::~LibraryLeaks() = default;
#endif

SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  constexpr int kPixelBytes = sizeof(Rgba);
  return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 8 * kPixelBytes,
      bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace dozen::platform
