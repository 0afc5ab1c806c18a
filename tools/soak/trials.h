// The trials that show that no progress is lost. Each prints what it did, and returns whether all went well.
#pragma once

#include <cstdint>
#include <string>

namespace dozen::soak {

struct Options {
  /// An empty folder to work in.
  std::string scratch;
  std::uint64_t seed = 1;
  int jobs = 1;
  int inputs = 1'000'000;
  int kills = 200;
  /// Of the stored values, every so many is damaged.
  int damageEvery = 1;
};

/// Random input in every game, over several channels, languages and screens: nothing is logged as an error,
/// the wallet never goes below zero, and the hub can always be reached, with nothing of the game left in it.
bool RandomInputs(const Options& options);

/// SIGKILL in the middle of play: the store is as the last whole frame left it, and the next start is clean.
bool Kills(const Options& options);

/// Each stored value and each file, cut short, of the wrong type or scrambled: the app starts, the value's
/// game can be played and left, and the other values stay.
bool Damage(const Options& options);

/// A data folder that is full or read-only: that is logged, and play goes on.
bool BadFolder(const Options& options);

}  // namespace dozen::soak
