// The file that tells the bare program what to draw: runs of triangles, each a `TapeRun` and its `SDL_Vertex`
// corners and `int` indices.
#pragma once

#include <SDL.h>

namespace dozen::bench {

/// A run with no vertices ends a frame.
struct TapeRun {
  SDL_Rect clip{};
  int vertexCount = 0;
  int indexCount = 0;
};

}  // namespace dozen::bench
