// The frame loop's body. Only the app uses this; games use the other headers, which reach the one live
// engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/device.h"
#include "platform/events.h"

namespace dozen {

class Engine {
 public:
  explicit Engine(Device device);
  /// Tells the components that the app quits, destroys them and saves.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();

  /// Pointer and key events wait for the next `Step`; pause, focus and quit act at once.
  void Handle(const platform::Event& event);

  /// One frame, `seconds` after the last: input, updates, routines, tweens, starts, destruction, scene
  /// changes, and the commit of changed preferences. Does nothing while the app is paused.
  void Step(double seconds);

  /// Shows the frame. Returns false, having drawn nothing, when it equals the one that is showing.
  bool Draw();

  bool IsPaused() const { return paused_; }
  bool WantsToQuit() const { return quitting_; }
  int TargetFrameRate() const { return targetFrameRate_; }

 private:
  friend const Device& Device::Current();
  friend void Application::Quit();
  friend void Application::SetTargetFrameRate(int);

  void Handle(platform::AppSignal signal);
  void Store();

  Device device_;
  bool paused_ = false;
  bool quitting_ = false;
  bool mustRedraw_ = true;
  int targetFrameRate_ = 60;
  double fixedTimeOwed_ = 0;
  double nextWriteRetry_ = 0;
};

}  // namespace dozen
