// Threads that do work for the main one, such as drawing the patches that a frame lacks.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace dozen {

/// They start with the first batch, and wait between batches, so that a frame does not pay for threads.
class Helpers {
 public:
  Helpers() = default;
  ~Helpers();
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  /// Starts `run(0)` to `run(count - 1)`, which the helpers take in order. One batch at a time.
  void Begin(std::size_t count, std::function<void(std::size_t)> run);
  /// Returns once job `i` is done, doing it here if no helper has begun it.
  void Finish(std::size_t i);
  /// Finishes every job, and waits until the helpers have left the batch.
  void End();

 private:
  static constexpr int kFree = 0, kBusy = 1, kDone = 2;

  void Serve();
  bool Claim(std::size_t i);
  void Run(std::size_t i);

  std::mutex mutex_;
  std::condition_variable woken_;
  std::condition_variable left_;
  std::uint64_t batch_ = 0;
  int serving_ = 0;
  bool stopping_ = false;
  std::function<void(std::size_t)> run_;
  std::vector<std::atomic<int>> states_;
  std::atomic<std::size_t> next_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace dozen
