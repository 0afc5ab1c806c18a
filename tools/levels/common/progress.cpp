/*
 * Counts finished work under a lock and prints the count with the time since the start.
 */
#include "tools/levels/common/progress.h"

#include <fmt/core.h>
#include <unistd.h>

namespace dozen::levels {
namespace {

constexpr int kLoggedLines = 10;

}  // namespace

void Progress::Advance() {
  const std::scoped_lock lock(mutex_);
  ++done_;
  const bool terminal = isatty(STDERR_FILENO);
  // In a log, prints only when the tenth changes: of 2500, at 250 (1 against 0), not at 251.
  if (!terminal && done_ * kLoggedLines / total_ == (done_ - 1) * kLoggedLines / total_) return;
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  const char end = terminal && done_ < total_ ? '\r' : '\n';
  fmt::print(stderr, "{}: {}/{} in {:.0f} s{}", label_, done_, total_, elapsed.count(), end);
}

}  // namespace dozen::levels
