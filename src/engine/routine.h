// Timed sequences written as coroutines:
//
//   Routine Toast::Show(std::string message) {
//     SetMessage(message);
//     co_await Seconds(2);
//     co_await FadeOut();  // another Routine, or a Tween
//   }
//
// Pass arguments by value and make no capturing lambda a coroutine. g++ 12 destroys twice a lambda or braced
// aggregate that is built inside a co_await expression: name it in a local first.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace dozen {

class Wait;

/// A sequence that has not begun. Hand it to `Component::StartRoutine`, or `co_await` it in another.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.Release()) {}
  ~Routine() {
    if (handle_) Release().destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }

  bool await_ready() const { return false; }
  void await_suspend(Handle outer);
  void await_resume() const {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// What a routine can pause for; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, NextFrame, EndOfFrame, Tween };
  Kind kind = Kind::NextFrame;
  double due = 0;
  std::uint64_t tween = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

/// Game time, which follows the time scale. Always lasts until a later frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

struct Routine::promise_type {
  Wait wait;
  Handle nested;
  std::exception_ptr failure;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }
};

/// Names a started routine. Safe to keep after the routine has ended.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::uint64_t id) : id_(id) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::uint64_t id_ = 0;
};

}  // namespace dozen
