// A player's visits to the games, watched for everything that must never happen.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/bench/scene.h"
#include "tools/drive/random_player.h"

namespace dozen::soak {

/// Every game's button on the hub, and every scene that the bench knows a way into.
const std::vector<bench::Scene>& Entrances();

/// A channel, language and screen chosen by `seed`, a full purse, and the preferences that `entrance` needs.
DriverOptions OptionsFor(const bench::Scene& entrance, std::uint64_t seed, std::string dataDir);

/// What goes wrong throws `std::runtime_error`. One at a time, since it takes over the log.
class Session {
 public:
  explicit Session(DriverOptions options);
  ~Session();
  Session(const Session&) = delete;

  /// From the hub. A prompt that comes up on the way may leave the player short of the goal.
  void Enter(const bench::Scene& entrance);
  /// Stops early when the player has left the game or quit, or once `until` holds. Returns how many inputs
  /// were made.
  int Play(int inputs, const std::function<bool()>& until = {});
  /// Taps its way to the hub, and looks there for anything that the game left behind.
  void ReturnToHub();
  /// Quits, and starts again.
  void Restart();
  /// Lets `seconds` pass with no input, for what is under way to end.
  void Settle(double seconds);
  /// What the player sees, sorted: each visible node's path, with its text and picture.
  std::vector<std::string> Screen() const;

  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  void Start();
  void DismissNotices();
  void TapTowardsHub();
  void Check() const;
  void CheckHub();
  [[noreturn]] void Fail(const std::string& what) const;

  DriverOptions options_;
  std::vector<std::string> warnings_, errors_;
  std::optional<Driver> driver_;
  RandomPlayer player_;
  std::mt19937_64 dice_;
  std::vector<std::string> hubRoots_;
  std::vector<std::string> hubMusic_;
  std::string entrance_;
};

}  // namespace dozen::soak
