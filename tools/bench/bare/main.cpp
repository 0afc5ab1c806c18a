// dozen-bare WIDTH HEIGHT TAPE: the least that an SDL program must do to show the game's quads. They come
// ready made and share one small texture, so a frame takes one call for each clipping rectangle. Prints the
// processor seconds of a frame and the peak megabytes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "tools/bench/bare/gauges.h"
#include "tools/bench/bare/tape.h"

namespace dozen::bench {
namespace {

constexpr int kTextureSide = 64;

struct Run {
  SDL_Rect clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

void Require(bool done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "dozen-bare: cannot %s. %s\n", what, SDL_GetError());
  std::exit(EXIT_FAILURE);
}

template <class T>
std::vector<T> ReadArray(std::FILE* tape, std::size_t count) {
  std::vector<T> items(count);
  Require(std::fread(items.data(), sizeof(T), count, tape) == count, "read the tape");
  return items;
}

/// False at the end of the tape.
bool ReadFrame(std::FILE* tape, std::vector<Run>& frame) {
  frame.clear();
  for (TapeRun run; std::fread(&run, sizeof run, 1, tape) == 1;) {
    if (run.vertexCount == 0) return true;
    frame.push_back(
        {run.clip, ReadArray<SDL_Vertex>(tape, run.vertexCount), ReadArray<int>(tape, run.indexCount)});
  }
  return false;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           kTextureSide, kTextureSide);
  Require(texture, "make a texture");
  const std::vector<SDL_Color> pixels(std::size_t{kTextureSide} * kTextureSide, {255, 255, 255, 255});
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSide * sizeof(SDL_Color));
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void Draw(SDL_Renderer* renderer, SDL_Texture* texture, const std::vector<Run>& frame) {
  SDL_RenderClear(renderer);
  for (const Run& run : frame) {
    SDL_RenderSetClipRect(renderer, &run.clip);
    const int result =
        SDL_RenderGeometry(renderer, texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
    Require(result == 0, "draw");
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderPresent(renderer);
  FinishDrawing();
}

void Play(int width, int height, std::FILE* tape) {
  Require(SDL_Init(SDL_INIT_VIDEO) == 0, "start");
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  Require(window, "open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  Require(renderer, "make a renderer");
  SDL_Texture* texture = MakeTexture(renderer);

  double seconds = 0;
  int frames = 0;
  for (std::vector<Run> frame; ReadFrame(tape, frame); ++frames) {
    // The driver compiles its shaders in the first frame, which the game too has behind it when it is timed.
    if (frames == 0) Draw(renderer, texture, frame);
    const double start = CpuSeconds();
    Draw(renderer, texture, frame);
    seconds += CpuSeconds() - start;
  }
  Require(frames > 0, "find a frame on the tape");
  std::printf("%.9f %f\n", seconds / frames, PeakMegabytes());
  SDL_Quit();
}

}  // namespace
}  // namespace dozen::bench

int main(int argc, char** argv) {
  dozen::bench::Require(argc == 4, "run without WIDTH HEIGHT TAPE");
  std::FILE* tape = std::fopen(argv[3], "rb");
  dozen::bench::Require(tape, "open the tape");
  dozen::bench::Play(std::atoi(argv[1]), std::atoi(argv[2]), tape);
  std::fclose(tape);
}
