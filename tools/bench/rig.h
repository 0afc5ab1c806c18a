// The game on the bench: the real app, window and sound mixer, on a new data folder, played by script.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "tools/bench/tape_window.h"
#include "tools/drive/driver.h"

namespace dozen::bench {

class Rig {
 public:
  /// The hub's first frame has run, and has not been drawn.
  explicit Rig(const decltype(DriverOptions::preferences)& preferences);
  ~Rig();

  void ReturnToHub();

  std::string DataDir() const { return folder_ + "/data"; }
  std::string TapeFile() const { return folder_ + "/tape"; }

  TapeWindow window;
  /// Runs each of the player's frames. When empty, they are stepped and not drawn.
  std::function<void(Engine&)> runFrame;
  /// Resetting it quits the app and frees its data folder.
  std::optional<Driver> player;

 private:
  std::string folder_;
  std::unique_ptr<platform::AudioOutput> audio_;
  std::string hub_;
};

}  // namespace dozen::bench
