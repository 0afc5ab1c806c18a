// Shows on standard error how far a long piece of work has come.
#pragma once

#include <chrono>
#include <mutex>
#include <string>

namespace dozen::levels {

/// A terminal gets one line that counts up; a log gets a line for every tenth of the work.
class Progress {
 public:
  Progress(std::string label, int total) : label_(std::move(label)), total_(total) {}

  /// One more is done. Any thread may call it.
  void Advance();

 private:
  std::string label_;
  int total_;
  int done_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::mutex mutex_;
};

}  // namespace dozen::levels
