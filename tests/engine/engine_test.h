// The fixture of the engine's tests: an empty scene with no camera, so that the world is the screen.
#pragma once

#include <string>
#include <utility>

#include "engine/clock.h"
#include "tests/player/player_test.h"

namespace dozen {

class EngineTest : public PlayerTest {
 protected:
  static constexpr Vec2 kScreen{500, 1000};

  void SetUp() override {
    options.settings.screen = {static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
    LoadTestScene([] {});
  }

  void Frames(int count = 1) { driver->Wait(count * Driver::kFrameSeconds); }

  /// A square root node whose middle is at a pixel, counted from the top left.
  static Node& Square(std::string name, Vec2 pixel, float side) {
    return NewNode(std::move(name)).SetPosition({pixel.x, kScreen.y - pixel.y}).SetSize(side);
  }

  void Note(const std::string& word) { notes_ += (notes_.empty() ? "" : " ") + word; }
  auto Noting(std::string word) {
    return [this, word](auto&&...) { Note(word); };
  }
  /// What has been noted since the last time.
  std::string Notes() { return std::exchange(notes_, {}); }

  static testing::AssertionResult Near(Vec2 actual, Vec2 expected) {
    if (glm::distance(actual, expected) < 0.05f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
  }

 private:
  std::string notes_;
};

}  // namespace dozen
