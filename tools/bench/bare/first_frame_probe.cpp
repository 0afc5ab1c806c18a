// Preloaded into a program, prints the moment at which its first frame is complete and ends it. So the game
// is timed as it is shipped, and by the same means as the bare program.
#include <dlfcn.h>

#include "tools/bench/bare/gauges.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
  dozen::bench::FinishDrawing();
  std::printf("%.6f\n", dozen::bench::WallSeconds());
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}
