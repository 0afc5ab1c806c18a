// The instruments, the same for the game and for the bare program. They use the C library and SDL alone.
#pragma once

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace dozen::bench {

inline double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// Comparable between processes.
inline double WallSeconds() { return SecondsOn(CLOCK_MONOTONIC); }
/// Of all threads, those of a software graphics driver included.
inline double CpuSeconds() { return SecondsOn(CLOCK_PROCESS_CPUTIME_ID); }
inline double ThreadCpuSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

inline double StatusMegabytes(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) std::abort();
  double kilobytes = 0;
  for (char line[256]; std::fgets(line, sizeof line, status);) {
    if (std::strstr(line, field) == line) kilobytes = std::strtod(line + std::strlen(field), nullptr);
  }
  std::fclose(status);
  return kilobytes / 1024;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
inline double PeakMegabytes() { return StatusMegabytes("VmHWM:"); }

/// Waits for the frame's pixels. With no display, presenting alone leaves the work undone.
inline void FinishDrawing() {
  if (!SDL_GL_GetCurrentContext()) return;
  if (const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))) finish();
}

}  // namespace dozen::bench
