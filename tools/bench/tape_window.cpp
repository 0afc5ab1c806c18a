/*
 * Passes the game's drawing on to a real window and can write the frame on show to a tape file.
 * `Present` remembers the draw list, `Rewind` opens the file, and `Record` then writes the list as
 * runs of vertices and indices with an end mark. `PlayBackCommand` names that same file, so it
 * belongs after `Rewind`.
 */
#include "tools/bench/tape_window.h"

#include <SDL_opengl.h>
#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "tools/bench/bare/gauges.h"
#include "tools/bench/bare/tape.h"

namespace dozen::bench {
namespace {

constexpr int kIndicesOfQuad = 6;
// The tape holds raw vertices, so the two types must at least agree in size.
static_assert(sizeof(platform::Vertex) == sizeof(SDL_Vertex));

template <class T>
void Write(std::ofstream& tape, const T* items, std::size_t count) {
  tape.write(reinterpret_cast<const char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
}

void WriteRun(std::ofstream& tape, const platform::DrawList& frame, const platform::Batch& batch) {
  const auto [x, y, width, height] = batch.clip;
  // Skips what would draw nothing, including the empty run that `Record` starts with.
  if (batch.indexCount == 0 || width <= 0 || height <= 0) return;
  const auto own = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
  const auto range = std::ranges::minmax(own);
  std::vector<int> indices(own.begin(), own.end());
  // Only the vertices in this run's range are written, so its indices must count from the first of
  // them: 40 to 43 become 0 to 3, with four vertices.
  for (int& index : indices) index -= range.min;

  const TapeRun run{{x, y, width, height}, range.max - range.min + 1, batch.indexCount};
  Write(tape, &run, 1);
  Write(tape, &frame.vertices[range.min], run.vertexCount);
  Write(tape, indices.data(), indices.size());
}

}  // namespace

TapeWindow::TapeWindow(platform::PixelSize screen) : window_(platform::OpenWindow("Dozen", screen)) {
  // `PlayBackCommand` and `Describe` both depend on a current OpenGL window.
  if (!SDL_GL_GetCurrentWindow()) throw std::runtime_error("the bench needs OpenGL");
}

void TapeWindow::Present(const platform::DrawList& frame) {
  window_->Present(frame);
  FinishDrawing();
  // Only the address is kept. `Record` and `Quads` read the engine's own list, so they need a
  // frame to have been presented and not yet replaced.
  showing_ = &frame;
  ++framesShown_;
}

std::vector<platform::Event> TapeWindow::WaitForEvents(double seconds) {
  // The wait still happens, but what it returns is dropped, so a stray mouse or key cannot disturb
  // a measurement.
  window_->WaitForEvents(seconds);
  return {};
}

void TapeWindow::Rewind(const std::string& file) {
  file_ = file;
  tape_ = std::ofstream(file, std::ios::binary);
}

void TapeWindow::Record() {
  // The bare program has one texture, so only a change of the clipping rectangle costs it a call.
  platform::Batch run;
  for (const platform::Batch& batch : showing_->batches) {
    // Batches join when the clip is the same and the indices follow on: 0 to 5 and then 6 to 17
    // become one run of 18.
    if (batch.clip == run.clip && batch.firstIndex == run.firstIndex + run.indexCount) {
      run.indexCount += batch.indexCount;
    } else {
      WriteRun(tape_, *showing_, run);
      run = batch;
    }
  }
  // The loop writes a run only when the next one begins, so the last is still to be written.
  WriteRun(tape_, *showing_, run);
  const TapeRun end;
  Write(tape_, &end, 1);
  // Flushed because another program reads the file while this stream may stay open.
  if (!tape_.flush()) throw std::runtime_error("cannot write " + file_);
}

std::vector<std::string> TapeWindow::PlayBackCommand() const {
  // In the desktop's units, which on a dense screen are not pixels.
  platform::PixelSize size;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &size.width, &size.height);
  return {DOZEN_BARE, std::to_string(size.width), std::to_string(size.height), file_};
}

double TapeWindow::TextureMegabytes() const {
  std::int64_t bytes = 0;
  for (const auto& [texture, size] : textureBytes_) bytes += size;
  return static_cast<double>(bytes) / (1 << 20);
}

int TapeWindow::Quads() const { return static_cast<int>(showing_->indices.size()) / kIndicesOfQuad; }

std::string TapeWindow::Describe() const {
  const auto getString = reinterpret_cast<const char* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
  return fmt::format("{}x{}, {}, {}", Size().width, Size().height, SDL_GetCurrentVideoDriver(),
                     getString(GL_RENDERER));
}

}  // namespace dozen::bench
