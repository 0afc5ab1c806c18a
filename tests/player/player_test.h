// The fixture of every test that plays the real app.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "tools/drive/driver.h"

namespace dozen {

/// Gives each test an empty data folder, and fails it if the app logs an error that it did not take.
class PlayerTest : public testing::Test {
 protected:
  PlayerTest();
  ~PlayerTest() override;

  /// Starts the app on the hub, as a player who has already closed today's privacy notice.
  void Start();
  /// Starts the app with the data folder as it is.
  void StartAsNewPlayer();
  /// Quits and starts again on the same data folder. `options.preferences` are not stored a second time.
  void Restart();
  /// Starts again on a copy of the data folder as the last frame left it, which is what a restart finds after
  /// the program was killed. Later restarts use the copy.
  void RestartAfterAKill();
  void Quit() { driver.reset(); }
  /// Later starts use an empty data folder of their own, for a case of a table that must not see the last
  /// one.
  void UseANewDataFolder();

  /// Taps each of the hub's buttons in turn and waits for what it opens.
  void Open(std::initializer_list<std::string_view> buttons);
  /// Taps, then waits long enough for a dialog or a fade.
  void TapAndSettle(std::string_view path);

  /// Replaces the hub with a scene of the test's own, in the asset folder of `game`.
  void LoadTestScene(std::function<void()> build, std::string game = "common");

  /// Seeded random taps, drags, keys, waits and pauses. `enter` leads from the hub to the screens under test,
  /// and is used again, in a new run of the app, whenever the player has left the game or quit.
  void PlayAtRandom(int inputs, std::uint64_t seed, const std::function<void()>& enter);

  /// Whether a warning or error containing `text` was logged. Such errors no longer fail the test.
  bool TakeLogged(std::string_view text);

  /// The levels from 1 to `count` that a test should walk: all of them, or a sample under the sanitizers.
  static std::vector<int> LevelsToWalk(int count);

  /// Change them before `Start`.
  DriverOptions options;
  std::optional<Driver> driver;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace dozen
