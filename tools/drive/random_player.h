// A player with no plan, for shaking faults out.
#pragma once

#include <random>

#include "tools/drive/driver.h"

namespace dozen {

/// The same seed gives the same inputs.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint64_t seed) : dice_(seed) {}

  /// One tap, drag, two-finger gesture, turn of the wheel, key, wait or trip to the background.
  void Act(Driver& driver);

 private:
  int Below(int count) { return static_cast<int>(dice_() % count); }
  Vec2 Anywhere();
  /// The middle of something that takes a press, since most of a screen takes none.
  Vec2 OnAControl(const Driver& driver);
  Vec2 Near(Vec2 pixel);
  void UseTwoFingers(Driver& driver);

  std::mt19937_64 dice_;
};

}  // namespace dozen
