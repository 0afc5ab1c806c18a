/*
 * A batch is a row of jobs shared by the helper threads and the calling thread; an atomic state
 * for each job lets exactly one of them run it. The order is `Begin`, `Finish` as needed, then
 * `End` before the next `Begin`, which replaces the states that helpers read without the lock.
 */
#include "engine/internal/helpers.h"

#include <algorithm>

namespace dozen {
namespace {

constexpr unsigned kMostHelpers = 3;

}  // namespace

Helpers::~Helpers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  woken_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Helpers::Begin(std::size_t count, std::function<void(std::size_t)> run) {
  if (threads_.empty()) {
    // Eight hardware threads give 3 helpers and two give 1. With one, or an unknown count of 0,
    // there are none, and `Finish` does every job.
    const unsigned helpers = std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 1u) - 1);
    for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Serve(); });
  }
  {
    const std::scoped_lock lock(mutex_);
    run_ = std::move(run);
    states_ = std::vector<std::atomic<int>>(count);
    next_ = 0;
    ++batch_;
    serving_ = static_cast<int>(threads_.size());
  }
  woken_.notify_all();
}

void Helpers::Finish(std::size_t i) {
  if (Claim(i)) return Run(i);
  while (states_[i].load() != kDone) states_[i].wait(kBusy);
}

void Helpers::End() {
  for (std::size_t i = 0; i < states_.size(); ++i) Finish(i);
  std::unique_lock lock(mutex_);
  // A helper may still be reading `states_` although all jobs are done.
  left_.wait(lock, [this] { return serving_ == 0; });
}

void Helpers::Serve() {
  std::uint64_t served = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      woken_.wait(lock, [&] { return stopping_ || batch_ != served; });
      if (stopping_) return;
      served = batch_;
    }
    for (std::size_t job = next_++; job < states_.size(); job = next_++) {
      if (Claim(job)) Run(job);
    }
    const std::scoped_lock lock(mutex_);
    if (--serving_ == 0) left_.notify_all();
  }
}

bool Helpers::Claim(std::size_t i) {
  int free = kFree;
  return states_[i].compare_exchange_strong(free, kBusy);
}

void Helpers::Run(std::size_t i) {
  run_(i);
  states_[i].store(kDone);
  states_[i].notify_all();
}

}  // namespace dozen
