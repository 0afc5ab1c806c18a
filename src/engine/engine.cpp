/*
 * Carries the single live engine through its frames. Input events are queued until `Step`, which
 * advances time, runs the world and settles what was added or destroyed; `Draw` then shows the
 * result. App signals act as they arrive, and both paths end by storing changed data. The static
 * accessors reach the engine through one pointer, set by the constructor and cleared last by the
 * destructor.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/clock.h"
#include "engine/internal/frame_steps.h"
#include "engine/internal/renderer.h"
#include "engine/internal/stage.h"
#include "engine/scenes.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/notifications.h"

namespace dozen {
namespace {

using platform::AppSignal;

constexpr double kWriteRetrySeconds = 5;
/// Scenes that lead straight on to others are passed through within one frame, up to this many.
constexpr int kMostSwitchesInAFrame = 4;

Engine* current = nullptr;

void Settle() {
  Stage::Get().StartNewComponents();
  Stage::Get().RemoveDestroyed();
}

}  // namespace

Engine::Engine(Device device) : device_(std::move(device)) {
  if (current) throw std::logic_error("only one engine can run at a time");
  current = this;
}

Engine::~Engine() {
  // Components hear of the quit before they are destroyed, and preferences are saved only after
  // both, so values written by those handlers are kept. `current` stays set until the end because
  // the handlers may still ask for the engine.
  detail::CancelInput();
  Stage::Get().NotifyQuit();
  Stage::Get().DestroyRoots(true);
  detail::ClearStatics();
  device_.prefs.Save();
  device_.prefs.Commit();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Engine::Handle(const platform::Event& event) {
  if (const auto* signal = std::get_if<AppSignal>(&event)) return Handle(*signal);
  if (!paused_) detail::QueueInput(event);
}

void Engine::Handle(AppSignal signal) {
  switch (signal) {
    case AppSignal::FocusLost:
      detail::CancelInput();
      Stage::Get().NotifyFocus(false);
      break;
    case AppSignal::FocusGained: Stage::Get().NotifyFocus(true); break;
    case AppSignal::Paused:
    case AppSignal::Resumed:
      // A repeated signal changes nothing, so components hear of each pause and each resumption
      // once.
      if (paused_ == (signal == AppSignal::Paused)) break;
      paused_ = !paused_;
      if (paused_) detail::CancelInput();
      Stage::Get().NotifyPause(paused_);
      device_.audio.Suspend(paused_);
      device_.prefs.Save();
      mustRedraw_ = true;
      break;
    case AppSignal::Exposed: mustRedraw_ = true; break;
    case AppSignal::Quit: quitting_ = true; break;
  }
  // `Step` does nothing during a pause, so changes made by the handlers above are committed here.
  Store();
}

void Engine::Step(double seconds) {
  if (paused_) return;
  detail::AdvanceTime(seconds);
  detail::Guarded([&] { device_.http.Poll(); });
  detail::Guarded([&] { device_.notifications.Poll(); });
  detail::DispatchInput();

  // Time left over carries into the next frame: a delta of 0.05 runs two steps and leaves about
  // 0.01 owed, while a short frame may run none.
  for (fixedTimeOwed_ += Time::Delta(); fixedTimeOwed_ >= Time::kFixedStep;
       fixedTimeOwed_ -= Time::kFixedStep) {
    Stage::Get().FixedUpdate();
  }
  Stage::Get().Update();
  detail::ResumeRoutines();
  detail::AdvanceTweens();
  // Components added during this frame start before the end-of-frame routines; `Settle` then
  // starts those which the routines add.
  Stage::Get().StartNewComponents();
  detail::ResumeEndOfFrameRoutines();
  Settle();

  for (int i = 0; i < kMostSwitchesInAFrame && detail::SwitchScenes(); ++i) Settle();
  Store();
}

void Engine::Store() {
  device_.prefs.Commit();
  // `Store` runs far more often than writes should be retried, so this spaces the attempts at
  // least five seconds apart.
  if (Time::RealNow() >= nextWriteRetry_) {
    nextWriteRetry_ = Time::RealNow() + kWriteRetrySeconds;
    device_.data.RetryWrites();
  }
}

// The exchange clears the flag, so one request forces one redraw.
bool Engine::Draw() { return Renderer::Get().Draw(std::exchange(mustRedraw_, false)); }

const Device& Device::Current() { return Engine::Current().device_; }

void Application::Quit() { Engine::Current().quitting_ = true; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  Engine::Current().targetFrameRate_ = std::max(framesPerSecond, 1);
}

void detail::LogFailure(const std::exception& failure) {
  Log::Error("in {}: {}", Scenes::Active().path, failure.what());
}

}  // namespace dozen
