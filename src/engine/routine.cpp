/*
 * Runs started coroutines from the engine's frame steps. `StartRoutine` puts a routine into a
 * `Task` and runs it at once up to its first wait; later `ResumeRoutines`, or
 * `ResumeEndOfFrameRoutines` for end-of-frame waits, carries it on. A `co_await` only leaves the
 * nested routine or the wait in the promise, where `Task::Resume` picks it up after the coroutine
 * has suspended. Stopping sets a flag, and dead tasks are erased with their coroutine frames after
 * the loop in `ResumeRoutines`.
 */
#include "engine/routine.h"

#include <map>
#include <vector>

#include "engine/clock.h"
#include "engine/internal/frame_steps.h"
#include "engine/statics.h"
#include "engine/tween.h"
#include "platform/log.h"

namespace dozen {
namespace {

/// A wait of whole frames must not last a frame more through rounding.
constexpr double kTolerance = 1e-4;

/// A started routine and those nested in it. The innermost is resumed from here, never by its caller, so the
/// machine's stack stays flat.
struct Task {
  Ref<Component> owner;
  std::vector<Routine::Handle> nesting;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool stopped = false;

  Task() = default;
  // A copy would destroy the same coroutine frames a second time.
  Task(const Task&) = delete;
  ~Task() {
    for (; !nesting.empty(); nesting.pop_back()) nesting.back().destroy();
  }

  bool IsAlive() const { return !stopped && owner && !owner->node().IsDestroyed(); }

  bool IsDue() const {
    // A wait begun in this frame is not due in it, so `Seconds(0)` still lasts until a later one.
    if (waitingSince == Time::Frame()) return false;
    switch (wait.kind) {
      case Wait::Kind::GameTime: return Time::Now() + kTolerance >= wait.due;
      case Wait::Kind::RealTime: return Time::RealNow() + kTolerance >= wait.due;
      case Wait::Kind::NextFrame: return true;
      case Wait::Kind::Tween: return !Tween(wait.tween).IsActive();
      case Wait::Kind::EndOfFrame: break;
    }
    return false;
  }

  // Runs until the task waits, ends or fails. When a nested routine ends, its caller goes on
  // within the same call, so no frame is lost.
  void Resume() {
    while (!stopped) {
      const Routine::Handle innermost = nesting.back();
      Routine::promise_type& promise = innermost.promise();
      innermost.resume();
      if (promise.failure) {
        // Ends the outer routines too: `await_resume` does not rethrow, so they cannot catch the
        // failure.
        stopped = true;
        detail::Guarded([&] { std::rethrow_exception(promise.failure); });
      } else if (innermost.done()) {
        nesting.pop_back();
        innermost.destroy();
        stopped |= nesting.empty();
      } else if (promise.nested) {
        nesting.push_back(std::exchange(promise.nested, {}));
      } else {
        wait = promise.wait;
        waitingSince = Time::Frame();
        return;
      }
    }
  }
};

struct Scheduler {
  // A resumed routine may start others while the loops below iterate; inserting into a map leaves
  // iterators and references valid.
  std::map<std::uint64_t, Task> tasks;
  std::uint64_t lastId = 0;
};

Task* FindTask(std::uint64_t id) {
  auto& tasks = Static<Scheduler>().tasks;
  const auto found = tasks.find(id);
  return found == tasks.end() ? nullptr : &found->second;
}

Routine CallLater(float seconds, std::function<void()> task) {
  co_await Seconds(seconds);
  task();
}

}  // namespace

// Takes the coroutine from the `Routine`, whose destructor would otherwise destroy it as well.
void Routine::await_suspend(Handle outer) { outer.promise().nested = Release(); }

void Wait::await_suspend(Routine::Handle routine) const { routine.promise().wait = *this; }

// The time counts from this call, not from the `co_await`.
Wait Seconds(float seconds) { return {Wait::Kind::GameTime, Time::Now() + seconds}; }

Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::RealNow() + seconds}; }

bool RunningRoutine::IsRunning() const {
  const Task* task = FindTask(id_);
  return task && task->IsAlive();
}

// Only sets a flag, since the caller may be the routine itself, whose frame must outlast the call.
void RunningRoutine::Stop() const {
  if (Task* task = FindTask(id_)) task->stopped = true;
}

RunningRoutine Component::StartRoutine(Routine routine) {
  if (!node().IsActive()) {
    Log::Warning("a routine cannot start on the inactive {}", node().Path());
    return {};
  }
  Scheduler& scheduler = Static<Scheduler>();
  const std::uint64_t id = ++scheduler.lastId;
  Task& task = scheduler.tasks[id];
  task.owner = *this;
  task.nesting.push_back(routine.Release());
  // Set before `Resume`, so that `StopAllRoutines` also works from within the routine's first
  // stretch.
  hasRoutines_ = true;
  task.Resume();
  return RunningRoutine(id);
}

RunningRoutine Component::After(float seconds, std::function<void()> task) {
  return StartRoutine(CallLater(seconds, std::move(task)));
}

void Component::StopAllRoutines() {
  if (!std::exchange(hasRoutines_, false)) return;
  for (auto& [id, task] : Static<Scheduler>().tasks) task.stopped |= task.owner.Get() == this;
}

void detail::ResumeRoutines() {
  auto& tasks = Static<Scheduler>().tasks;
  for (auto& [id, task] : tasks) {
    if (task.IsAlive() && task.IsDue()) task.Resume();
  }
  std::erase_if(tasks, [](const auto& entry) { return !entry.second.IsAlive(); });
}

// Does not check `waitingSince`, so a wait begun earlier in this frame ends in it.
void detail::ResumeEndOfFrameRoutines() {
  for (auto& [id, task] : Static<Scheduler>().tasks) {
    if (task.IsAlive() && task.wait.kind == Wait::Kind::EndOfFrame) task.Resume();
  }
}

}  // namespace dozen
