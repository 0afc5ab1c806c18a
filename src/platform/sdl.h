// Ownership of SDL's objects. For the platform layer's own sources only.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/bitmap.h"

namespace dozen::platform {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Keeps one of SDL's subsystems running. May be made on any thread.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool Started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

/// Hides from LeakSanitizer what this thread allocates meanwhile: for library calls that are known to leak. A
/// suppression by name would not do, as graphics drivers are unloaded before the leaks are counted.
class LibraryLeaks {
 public:
  LibraryLeaks();
  ~LibraryLeaks();  // NOLINT(performance-trivially-destructible): it has work to do under the sanitizer.
};

/// A surface that borrows the pixels of `bitmap`, for SDL to read.
SdlPtr<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

}  // namespace dozen::platform
